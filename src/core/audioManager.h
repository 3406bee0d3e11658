#pragma once
// Background music and sound effects of the whole game, by sound resource path.
// One audio object for the run: it survives scene changes, so the music keeps
// playing until something asks for another piece.
#include <array>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class audioManager : public engine::Component {
public:
    static engine::Ref<audioManager> instance;
    static engine::Ref<engine::Object> myobj;
    // [0] music, [1] effects
    static std::array<engine::Ref<engine::AudioSource>, 2> myAS;
    static float Zvol;
    static float Fvol;
    // Temporary effect sources still playing.
    static std::vector<engine::Ref<engine::AudioSource>> TmpAudios;

    std::string PlayingMainAudioName;

    // Logs "Audio NULLLLLLLLLLLLL" when there is no audio object and then returns
    // an inert stand-in with no sources (every call on it does nothing), so the
    // many callers that never test the result cannot crash.
    static audioManager* GetInstance();
    // True for the stand-in that GetInstance returns when there is no audio object.
    bool isStandIn() const { return object() == nullptr; }

    void PlayMainMuisc(const std::string& audioname);
    void PlaySoundEffect(const std::string& seName);
    void SetVolume(float vol, bool IsBGMusic);
    float GetVolume(bool IsBGMusic);
    void PlaySingleSoundEffect(const std::string& seName, bool loop);
    void StopLoopSoundEffect();
    void CLoseAndOpenVol(bool KG, int b);

    void Awake() override;
    void Update() override;
};

// Placed in scenes that may be the first to need sound: adds the audio manager
// to its own object unless one already exists from an earlier scene.
class addMusicManager : public engine::Component {
public:
    void Awake() override;
};
