#pragma once
// Closes a run. When the hero dies: the fade, then a revive (Artaz's one free revive, or one
// for a rewarded advert) or the defeat screen. When the boss dies: the victory screen and the
// unlocks. Both show the run's gold tally; leaving adds the gold to the saved total, shows an
// interstitial advert and loads the main menu. One per level scene, reached through Instance.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"

namespace hf {

class Button;
class CharHealth;
class InterstitialAd;
class LocalizedText;
class RewardedAd;
class ScreenFade;
class Text;

class EndGameController : public Component {
public:
    static constexpr bool kOnePerObject = true;  // a second one is a wiring mistake
    static inline EndGameController* Instance = nullptr;

    EndGameController();
    ~EndGameController() override;

    std::string adUnitId;         // rewarded unit (the same as the offers')
    std::string adInterstitalId;  // interstitial unit
    Handle<Button> reviveButton;
    std::unique_ptr<RewardedAd> rewardedAd;          // made at each death
    std::unique_ptr<InterstitialAd> interstitialAd;  // made at the first frame
    Handle<CharHealth> charHealth;
    int level = 1;    // the number of this level
    int minutes = 0;  // whole minutes survived, raised by the spawner
    Handle<GameObject> endGameScreen, continueButton, reviveScreen, finishScreen, goldStatsScreen;
    std::vector<Handle<GameObject>> goldStatTexts;  // rows of the tally, revealed one by one
    bool adClosed = false;
    bool adShowFailed = false;  // the interstitial did not load (or could not show)
    std::array<Handle<Text>, 8> goldAmountTexts;
    int completeLevelGoldAmount = 0;      // gold for completing the level; 0 on a defeat
    int completeLevelGoldAmountData = 0;  // the scene's value, kept at the first frame
    float totalGainedGold = 0;
    int totalGainedGoldAfterMultiplier = 0;
    bool gameLost = false;
    Handle<ScreenFade> deathScreen;            // triggers "goBlack", "goTransparent"
    Handle<GameObject> gameControllerCanvas;   // the in-run controls
    Handle<GameObject> pauseControl;           // the HUD's pause control, gone while the hero is down
    Handle<LocalizedText> levelCompletedText;  // the result title

    float revealSeconds = 0.4f;  // real seconds between two rows of the tally

    // The hero is back on their feet and the run goes on (a screen set aside at the death may
    // come back now).
    Event<> revived;

    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
    void Tick(float dt) override;

    // The hero died; a free revive is Artaz's first.
    void GameLost(bool freeRevive);
    // The boss died.
    void GameSuccessfullyFinished();
    Routine GameSuccessNumerator();
    void ReviveButton();
    void GiveUpButton();
    // The pause screen's "Leave run": the run ends as a defeat, with its tally.
    void LeaveRun();
    // Leaves the run for the main menu; 1 saves the run's gold.
    void TurnToMenuButton(int gameSaved);
    void SetFinishScreen();

    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToShow();
    void HandleUserEarnedReward();
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();

    bool Leaving() const { return leaving_; }

private:
    Routine DefeatRoutine();
    Routine FreeReviveRoutine();
    Routine AdReviveRoutine();
    Routine RevealRows();
    Routine TurnToMenu(int gameSaved);
    void ShowEndScreen();
    void ShowControls(bool shown);
    void Fade(const char* trigger);
    void WriteUnlocks();
    void Report();

    RoutineHandle revealing_;
    bool leaving_ = false;
};

}  // namespace hf
