/*
 * Ends a run through routines that wait in real time, because the game clock stands still behind
 * the end screens. A death fades out, then revives the hero or shows the tally; a victory skips
 * the revive offer and writes unlocks. SetFinishScreen works out the payout according to gameLost,
 * so that flag must be set before it runs. The payout reaches the saved gold only in TurnToMenu,
 * which also waits for the interstitial to close or fail. Advert events return through the Handle
 * methods, which set the flags and start the revive.
 */
#include "run_end/end_game_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "hero/char_health.h"
#include "hero/find_hero.h"
#include "platform/ads/ad_units.h"
#include "platform/ads/advert.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/number_text.h"
#include "platform/core/saturating.h"
#include "platform/core/scene.h"
#include "platform/i18n/localized_text.h"
#include "platform/input/dev_keys.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "progression/run_pause.h"
#include "run_end/screen_fade.h"
#include "save/saved_keys.h"

namespace hf {

namespace {
constexpr float kFadeSeconds = 3;  // real seconds the screen takes to go black (or clear)
constexpr int kMainMenuScene = 0;
}  // namespace

EndGameController::EndGameController()
    : adUnitId(BuildAdSettings().rewardedUnitId), adInterstitalId(BuildAdSettings().interstitialUnitId) {}

// Defined here, where the advert classes are complete: the header only forward-declares them, and
// unique_ptr needs the full type to delete them.
EndGameController::~EndGameController() = default;

void EndGameController::OnCreate() {
    Instance = this;
}

void EndGameController::OnDestroy() {
    // Clears the pointer only if it still names this object, so a controller created later keeps
    // its place.
    if (Instance == this) Instance = nullptr;
}

void EndGameController::OnStart() {
    // SetFinishScreen overwrites completeLevelGoldAmount with 0 on a defeat, so the scene's value
    // is kept here for a victory after a revive.
    completeLevelGoldAmountData = completeLevelGoldAmount;
    charHealth = FindHeroHealth(GetScene());

    // The listeners go on before LoadAd, so no result can arrive unheard.
    interstitialAd = std::make_unique<InterstitialAd>(adInterstitalId);
    interstitialAd->OnAdLoaded.AddListener([this] { HandleOnAdLoaded(); });
    interstitialAd->OnAdFailedToLoad.AddListener([this](const AdError& e) { HandleOnAdFailedToLoad(e.message); });
    interstitialAd->OnAdOpening.AddListener([this] { HandleOnAdOpened(); });
    interstitialAd->OnAdClosed.AddListener([this] { HandleOnAdClosed(); });
    // A loaded interstitial that cannot show must not hold the way to the menu.
    interstitialAd->OnAdFailedToShow.AddListener([this](const AdError& e) { HandleOnAdFailedToLoad(e.message); });
    interstitialAd->LoadAd();
}

void EndGameController::Tick(float) {
    if (DevKeyDown(Key::F8)) GameLost(false);
}

void EndGameController::Fade(const char* trigger) {
    if (deathScreen) deathScreen->SetTrigger(trigger);
}

void EndGameController::ShowControls(bool shown) {
    if (gameControllerCanvas) gameControllerCanvas->SetActive(shown);
    // No pause while the hero is down: its continue would resume a run with a dead hero.
    if (pauseControl) pauseControl->SetActive(shown);
}

void EndGameController::ShowEndScreen() {
    PauseRun();
    if (endGameScreen) endGameScreen->SetActive(true);
    if (continueButton) continueButton->SetActive(false);
}

// Death.

void EndGameController::GameLost(bool freeRevive) {
    // Each death replaces the previous advert object, so a second offer does not depend on one
    // already shown.
    rewardedAd = std::make_unique<RewardedAd>(adUnitId);
    rewardedAd->OnAdLoaded.AddListener([this] { HandleRewardedAdLoaded(); });
    rewardedAd->OnAdFailedToShow.AddListener([this](const AdError&) { HandleRewardedAdFailedToShow(); });
    rewardedAd->OnUserEarnedReward.AddListener([this](const AdReward&) { HandleUserEarnedReward(); });
    rewardedAd->LoadAd();
    StartRoutine(freeRevive ? FreeReviveRoutine() : DefeatRoutine());
}

Routine EndGameController::DefeatRoutine() {
    Fade("goBlack");
    ShowControls(false);
    co_await RealSeconds(kFadeSeconds);
    if (reviveScreen) reviveScreen->SetActive(false);
    if (finishScreen) finishScreen->SetActive(false);
    ShowEndScreen();
    // Must precede SetFinishScreen, which reads it to drop the completion gold and choose the
    // title.
    gameLost = true;
    // The tally is worked out even while a revive is on offer, but its screen stays hidden until
    // the player gives up.
    if (charHealth && charHealth->canRevive) {
        if (reviveScreen) reviveScreen->SetActive(true);
        SetFinishScreen();
    } else {
        SetFinishScreen();
        if (finishScreen) finishScreen->SetActive(true);
    }
}

Routine EndGameController::FreeReviveRoutine() {
    // The pause control goes with the other controls, and the run stops as a screen stops it
    // (PauseRun leaves the pause screen shut): nothing can resume it before the hero stands.
    Fade("goBlack");
    ShowControls(false);
    co_await RealSeconds(kFadeSeconds);
    // The game stops only once the fade time has passed; the waits below still run because they
    // count real seconds.
    PauseRun();
    if (charHealth) charHealth->Revive(true);
    co_await RealSeconds(1);
    Fade("goTransparent");
    co_await RealSeconds(kFadeSeconds);
    ShowControls(true);
    ResumeRun();
    revived.Invoke();
}

void EndGameController::ReviveButton() {
    // A press before the advert has loaded does nothing.
    if (rewardedAd && rewardedAd->IsLoaded()) rewardedAd->Show();
}

void EndGameController::HandleRewardedAdLoaded() {
    if (reviveButton) reviveButton->interactable = true;
}

void EndGameController::HandleRewardedAdFailedToShow() {
    if (reviveButton) reviveButton->interactable = false;
    if (endGameScreen) endGameScreen->SetActive(true);
}

void EndGameController::HandleUserEarnedReward() {
    // Holds the game still until AdReviveRoutine resumes it, about four real seconds later (1 +
    // 3).
    Time().timeScale = 0;
    StartRoutine(AdReviveRoutine());
}

Routine EndGameController::AdReviveRoutine() {
    // The end screens go as the hero stands up; the fade still covers the scene.
    if (reviveScreen) reviveScreen->SetActive(false);
    // LeaveRun takes an active end screen as a run already ending, so leaving it on would block
    // quitting the revived run.
    if (endGameScreen) endGameScreen->SetActive(false);
    if (charHealth) charHealth->Revive(false);
    // The tally behind the revive offer already reported a defeat; this takes it back.
    Engine::Get().report.Set("outcome", "running");
    co_await RealSeconds(1);
    Fade("goTransparent");
    co_await RealSeconds(kFadeSeconds);
    ShowControls(true);
    ResumeRun();
    revived.Invoke();
}

void EndGameController::GiveUpButton() {
    SetFinishScreen();
    if (reviveScreen) reviveScreen->SetActive(false);
    if (finishScreen) finishScreen->SetActive(true);
}

void EndGameController::LeaveRun() {
    if (leaving_ || (endGameScreen && endGameScreen->ActiveSelf())) return;  // the run is already ending
    // Leaving skips the three-second wait and the revive offer: the defeat tally opens at once,
    // while the fade is still starting.
    gameLost = true;
    ShowControls(false);
    Fade("goBlack");
    ShowEndScreen();
    if (reviveScreen) reviveScreen->SetActive(false);
    SetFinishScreen();
    if (finishScreen) finishScreen->SetActive(true);
}

// Victory.

void EndGameController::GameSuccessfullyFinished() {
    // A revive leaves gameLost true from the earlier death, so a later victory has to clear it
    // before the tally.
    gameLost = false;
    StartRoutine(GameSuccessNumerator());
}

Routine EndGameController::GameSuccessNumerator() {
    ShowControls(false);
    Fade("goBlack");
    // Stops the game at once, since the pause in ShowEndScreen comes only after the wait.
    Time().timeScale = 0;
    co_await RealSeconds(kFadeSeconds);
    if (reviveScreen) reviveScreen->SetActive(false);
    ShowEndScreen();
    SetFinishScreen();
    if (finishScreen) finishScreen->SetActive(true);
    WriteUnlocks();
}

void EndGameController::WriteUnlocks() {
    SettingsStore& store = Settings();
    if (level == 1) {
        store.Set(saved::CanBuyTedoras, 1);
        store.Set(saved::CanBuyRavenSwordmaster, 1);
        store.Set(saved::CanBuyArakin, 1);
        store.Set(saved::CanBuyRavenlord, 1);
    }
    if (charHealth && (charHealth->charIsArakin || charHealth->charIsMira)) {
        store.Set(saved::CanBuyBarent, 1);
        store.Set(saved::BarentIsOpen, 1);
    }
    // Winning a level opens the next one; a higher stored value stays.
    const int scene = GetScene().BuildIndex();
    // Scene 1 opens level 2 and scene 2 opens level 3; with 3 already stored, winning scene 1
    // again writes nothing.
    const int opens = scene == 1 ? 2 : scene == 2 ? 3 : 0;
    if (opens > store.Get(saved::OpenedLevels)) store.Set(saved::OpenedLevels, opens);
}

// The gold tally.

void EndGameController::SetFinishScreen() {
    if (goldStatsScreen) goldStatsScreen->SetActive(false);
    if (gameLost) {
        completeLevelGoldAmount = 0;
        if (levelCompletedText) levelCompletedText->SetLine("14");
    } else {
        completeLevelGoldAmount = completeLevelGoldAmountData;
        if (levelCompletedText) levelCompletedText->SetLine("15");
    }
    // All rows are hidden first so that RevealRows can bring them in from the top.
    for (auto& row : goldStatTexts)
        if (row) row->SetActive(false);

    const int heroLevel = charHealth ? charHealth->level : 0;
    const int gold = charHealth ? charHealth->currentGold : 0;
    const int evolved = charHealth ? charHealth->evolvedWepNumber : 0;
    const float multiplier = charHealth ? charHealth->goldIncomeMultiplier : 1;
    // Hero level 10, 120 gold, 8 minutes, 2 evolutions and 100 for completion give 50 + 120 + 40 +
    // 40 + 100 = 350.
    totalGainedGold =
        float(heroLevel * 5) + float(gold) + float(minutes * 5) + float(evolved * 20) + float(completeLevelGoldAmount);
    // A total of 350 at 1.25 is 437.5 and pays 437. The lower bound of 0 keeps a negative result
    // from reducing the savings.
    totalGainedGoldAfterMultiplier = std::max(0, SaturatingInt(std::floor(double(multiplier) * totalGainedGold)));

    // Read only to preview the new balance in the last row; nothing is stored until the player
    // leaves.
    const int saved = Settings().Get(saved::Gold);
    using std::to_string;
    // The order must match goldAmountTexts, which is filled by index and also has eight entries.
    const std::string rows[8] = {
        to_string(saved),
        to_string(gold),
        to_string(heroLevel) + "x5=" + to_string(heroLevel * 5),
        to_string(minutes) + "x5=" + to_string(minutes * 5),
        to_string(evolved) + "x20=" + to_string(evolved * 20),
        to_string(completeLevelGoldAmount),
        NumberText(totalGainedGold) + "x" + NumberText(multiplier) + "=" + to_string(totalGainedGoldAfterMultiplier),
        to_string(saved) + "+" + to_string(totalGainedGoldAfterMultiplier) + "=" +
            to_string(SaturatingAdd(saved, totalGainedGoldAfterMultiplier)),
    };
    for (size_t i = 0; i < goldAmountTexts.size(); ++i)
        if (goldAmountTexts[i]) goldAmountTexts[i]->SetText(rows[i]);

    if (goldStatsScreen) goldStatsScreen->SetActive(true);
    StopRoutine(revealing_);  // a second tally (giving up after the revive offer) starts over
    revealing_ = StartRoutine(RevealRows());
    Report();
}

Routine EndGameController::RevealRows() {
    for (auto& row : goldStatTexts) {
        // The wait comes before each row, so at 0.4 seconds the rows appear at about 0.4, 0.8 and
        // 1.2; an empty handle still takes its turn.
        co_await RealSeconds(revealSeconds);
        if (row) row->SetActive(true);
    }
}

void EndGameController::Report() {
    RunReport& report = Engine::Get().report;
    report.Set("outcome", gameLost ? "defeat" : "victory");
    report.Set("gold", totalGainedGoldAfterMultiplier);
    report.Set("evolutions", charHealth ? charHealth->evolvedWepNumber : 0);
}

// Leaving.

void EndGameController::TurnToMenuButton(int gameSaved) {
    if (leaving_) return;  // one press leaves; a second would add the gold twice
    leaving_ = true;
    StartRoutine(TurnToMenu(gameSaved));
}

Routine EndGameController::TurnToMenu(int gameSaved) {
    // Added before the advert, so the payout does not depend on how the advert ends.
    if (gameSaved == 1) Settings().Add(saved::Gold, totalGainedGoldAfterMultiplier);  // saturates
    if (interstitialAd && interstitialAd->IsLoaded()) {
        interstitialAd->Show();
        // Either flag ends the wait; if only closing counted, an advert that failed to show would
        // keep the player here.
        if (!adShowFailed) co_await Until([this] { return adClosed || adShowFailed; });
    }
    // The end screens left the time scale at 0, and the menu should not start with time stopped.
    Time().timeScale = 1;
    Engine::Get().LoadScene(kMainMenuScene);
}

void EndGameController::HandleOnAdLoaded() {
    Log::Info("HandleAdLoaded event received");
}

void EndGameController::HandleOnAdFailedToLoad(const std::string& message) {
    Log::Info("HandleFailedToReceiveAd event received with message: ", message);
    // Load and show failures share this flag, as both listeners lead here.
    adShowFailed = true;
}

void EndGameController::HandleOnAdOpened() {
    Log::Info("HandleAdOpened event received");
}

void EndGameController::HandleOnAdClosed() {
    Log::Info("HandleAdClosed event received");
    adClosed = true;
}

}  // namespace hf
