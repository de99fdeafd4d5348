#pragma once
// Installs the advert service: the house advert on a desktop, instant adverts headless.
namespace hf {

class AdService;
class Engine;

AdService& InstallAds(Engine& engine, bool headless);

}  // namespace hf
