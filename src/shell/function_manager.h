#pragma once

#include <unordered_map>

#include "common/prelude.h"
#include "engine/render/picture.h"

class GetRewardAni;
class RewardSystemPanel;
class TextureManager;
enum class BubbleRewardType;
enum class RewardNumberType;

// The helper hub: one object for the whole run, for work and flags that must outlive a panel or a scene.
// Each group below has its own hub_*.cpp.
class mFunctionManager : public Component {
 public:
  enum class GameEffectType { None, FireBall, ColorBall };
  struct GameEffectClass {
    std::string ballName;
    std::string ballTar;  // its tag before a booster took it over
  };

  static mFunctionManager& Instance();

  // Delays and small services.
  static inline bool Ball_chi_OddNumber = true;  // alternates, so that neighbouring bubbles blink out of step
  // Ends with the component that it is started on.
  static Routine IE_delayAction(Action action, float delayTime);
  void StartDelayExecute(Action action, float delaytime);
  static Wait GetDelayEndOfFrame() { return endOfFrame(); }
  static DateTime GetUnixDateTime(std::int64_t unixSeconds);
  static void AddOrderLayer(Ref<Object> mTrans, int layer);
  void DestroyGameObjcet(Ref<Object> target, float delay);
  static int TransformInt(std::string_view str);
  BubbleRewardType GetRewardType(int n, RewardNumberType& rewardNumberType, Picture& typeSprite);
  static int GetOpenLevel();
  void Faild_Map();
  void GameCount_map();

  // Look-ups, renewed when their object is gone.
  Ref<TextureManager> GetTexturemanager();
  Ref<Object> GetTaskEnter_transform();
  void GetTaskEnter_transform(Ref<Object> entry) { TaskEnter_transform = entry; }
  void CheckRewardSystem();

  // Handed from one reward panel to the next.
  bool RewardSystemToGift = false;  // the star chest is handing out its reward
  bool ShopToGift = false;
  bool IsShowingGetRewardAni = false;
  Action ShowToGift_action;
  Action GiftGold_action;

  // Reward pop-ups and the flight of an earned star.
  void CreatRewardPanel();
  void ActiveGetRewardPanel(Picture sprite, Action playLogic = {}, std::string amount = {});
  void PlayRewardAnimation(Picture sprite, Ref<Object> parent, std::string amount = {});
  void PeopleContral_playStartFly(Ref<Object> targetStart, Action mAction);

  // Forgets the counters and the armed booster of the level before.
  void beginLevel();

  // The labels of a level, called every frame. Each is written only when its value has changed.
  void Counter_Update_Move(Ref<Text> label);
  void Counter_Update_Score(Ref<Text> label);
  void Counter_Update_Level(Ref<Text> label);
  void Counter_Update_Lifes(Ref<Text> label);
  void UpdateUIGems(Ref<Text> label);
  int GetMscore() const { return mScore; }  // the score as shown, rolling up behind the real one

  // The backdrop and the effect object of an armed bubble booster.
  GameEffectType GetmGameEffecting() const { return mGameEffecting; }
  void GetmGameEffecting(GameEffectType effect);
  Ref<Object> GetGameEffect() const { return GameEffect; }
  void GetGameEffect(Ref<Object> effect);
  void UpdateLayerGameEffect();
  void GameEffectAdd();
  void GameEffectRemove();
  void InvokeLogic();
  void AddListBall(Ref<Object> tra);
  void RemovelistBall(Ref<Object> tra);
  std::string GetBallTar(Ref<Object> tra) const;

  // The player's avatar and name.
  void ManualUpdateAvatar(const std::string& itemname);
  void ManualUpdateUseName(const std::string& name);
  void CheckCreatItem6();
  void DownLoadUseAvatar();
  void DownLoadUseAvatar2();

  // For a map canvas that carries its own settings and shop list.
  void ActiveThisManager();
  void Settingbtn_ClickAni();
  void JudgeSettingStatue();
  void Setting_BGVolue();
  void Setting_BGMusicContranl();
  bool ShopPanelSetting();  // false when the scene has no shop list
  void BuyLogic(const std::string& productId, const std::string& number);

 private:
  static Ref<Object> onLevelsMap(std::string_view path);
  Routine StartFlayAnimation(Ref<Object> targetStart, Action mAction);
  void IsPlaySadStatue(bool sad);
  Ref<Object> GetBackgroub();
  void showEffectBackdrop(Ref<Sprite> backdrop);
  void runEffectParticles(GameEffectType effect, bool run);
  void endEffect();
  void findSwitchMarks();
  Ref<ClipPlayer> settingsAnimator();

  static inline Ref<mFunctionManager> instance;
  static inline Ref<Object> mLevelsMap;
  Ref<Object> TaskEnter_transform;
  Ref<RewardSystemPanel> mRewardSystemPanel;
  Ref<TextureManager> mTextureManager;

  Ref<GetRewardAni> UIManager_getRewardAni;
  std::unordered_map<Ref<Object>, Ref<Object>> Dic_RewardAnimation;  // by parent

  // What each label last showed.
  std::optional<float> EampLimitAmount;
  std::optional<int> mOpenLevel;
  std::optional<int> mLife;
  std::optional<int> UIGameGems;
  int mScore = 0;
  bool mIsPlaySadStatue = false;

  GameEffectType mGameEffecting = GameEffectType::None;
  Ref<Object> mBackgroub;
  Ref<Sprite> mScenseBG;
  Ref<Object> GameEffect;
  std::vector<GameEffectClass> ListBalls;
  Action InvokeAction;

  Ref<Object> BGMusic;
  Ref<Object> BGVolue;
  Ref<ClipPlayer> Setting_Animaor;
  bool CanClick = true;
};
