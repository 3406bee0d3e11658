#include "core/audioManager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"

engine::Ref<audioManager> audioManager::instance;
engine::Ref<engine::Object> audioManager::myobj;
std::array<engine::Ref<engine::AudioSource>, 2> audioManager::myAS;
float audioManager::Zvol = 0.4f;
float audioManager::Fvol = 0.6f;
std::vector<engine::Ref<engine::AudioSource>> audioManager::TmpAudios;

namespace {

// Volumes last for one run only: a new Engine (a fresh start) begins at the defaults.
void ResetStatics() {
    audioManager::instance.reset();
    audioManager::myobj.reset();
    audioManager::myAS = {};
    audioManager::Zvol = 0.4f;
    audioManager::Fvol = 0.6f;
    audioManager::TmpAudios.clear();
}

// Awake may run more than once in a process, and the static flag keeps ResetStatics from being
// registered again each time.
void EnsureResetRegistered() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Engine::OnReset(ResetStatics);
}

}  // namespace

audioManager* audioManager::GetInstance() {
    if (auto* a = instance.lock()) return a;
    engine::Log::Info("Audio NULLLLLLLLLLLLL");
    // Built on the first miss and reused; it is never attached to an object, which is what
    // isStandIn tests.
    static audioManager standIn;
    return &standIn;
}

void audioManager::Awake() {
    EnsureResetRegistered();
    TmpAudios.clear();
    myobj = gameObject();
    myAS[0] = object()->AddComponent<engine::AudioSource>();
    myAS[1] = object()->AddComponent<engine::AudioSource>();
    instance = this;
    engine::Object::KeepAcrossScenes(object());
}

void audioManager::PlayMainMuisc(const std::string& audioname) {
    auto* music = myAS[0].lock();
    // A request for the current piece returns before Stop, so the music runs on instead of
    // starting over.
    if (!music || audioname == PlayingMainAudioName) return;
    PlayingMainAudioName = audioname;
    music->Stop();
    music->SetClip(engine::Audio::LoadClip(audioname));
    music->SetLoop(true);
    music->Play();
    // Awake adds the sources without setting a volume, so the stored values are applied to both
    // here.
    SetVolume(Zvol, true);
    SetVolume(Fvol, false);
}

void audioManager::PlaySoundEffect(const std::string& seName) {
    auto* effects = myAS[1].lock();
    if (!effects) return;
    auto clip = engine::Audio::LoadClip(seName);
    if (!clip) return;
    // A new clip on the busy source would cut off the one playing. With three overlapping effects,
    // the first uses myAS[1] and the other two get a temporary source each.
    if (effects->isPlaying()) {
        auto* owner = myobj.lock();
        if (!owner) return;
        auto* tmp = owner->AddComponent<engine::AudioSource>();
        TmpAudios.push_back(tmp);
        tmp->SetClip(clip);
        tmp->SetLoop(false);
        tmp->SetVolume(Fvol);
        tmp->Play();
    } else {
        effects->SetVolume(Fvol);
        effects->SetLoop(false);
        effects->SetClip(clip);
        effects->Play();
    }
}

void audioManager::SetVolume(float vol, bool IsBGMusic) {
    auto* music = myAS[0].lock();
    auto* effects = myAS[1].lock();
    if (!music || !effects) return;
    if (IsBGMusic) {
        music->SetVolume(vol);
        Zvol = vol;
    } else {
        effects->SetVolume(vol);
        Fvol = vol;
    }
}

float audioManager::GetVolume(bool IsBGMusic) { return IsBGMusic ? Zvol : Fvol; }

void audioManager::PlaySingleSoundEffect(const std::string& seName, bool loop) {
    auto* effects = myAS[1].lock();
    if (!effects) return;
    // Unlike PlaySoundEffect, this cuts off whatever the effects source is playing. While a
    // looping clip holds that source, PlaySoundEffect goes to temporary sources.
    effects->Stop();
    effects->SetClip(engine::Audio::LoadClip(seName));
    effects->SetLoop(loop);
    effects->SetVolume(Fvol);
    effects->Play();
}

void audioManager::StopLoopSoundEffect() {
    auto* effects = myAS[1].lock();
    if (!effects) return;
    effects->Stop();
    effects->SetLoop(false);
}

// KG true stops the source and false starts it; b is the index into myAS, 0 for music and 1 for
// effects, and other values are ignored.
void audioManager::CLoseAndOpenVol(bool KG, int b) {
    if (b < 0 || b > 1) return;
    auto* source = myAS[b].lock();
    if (!source) return;
    if (KG)
        source->Stop();
    else
        source->Play();
}

void audioManager::Update() {
    if (TmpAudios.empty()) return;
    // The survivors go into a new list, so nothing is erased while iterating. Sources already gone
    // are dropped, finished ones destroyed.
    std::vector<engine::Ref<engine::AudioSource>> still;
    for (auto& r : TmpAudios) {
        auto* s = r.lock();
        if (!s) continue;
        if (s->isPlaying())
            still.push_back(r);
        else
            engine::Object::DestroyComponent(s);
    }
    TmpAudios = std::move(still);
}

void addMusicManager::Awake() {
    if (audioManager::GetInstance()->isStandIn()) object()->AddComponent<audioManager>();
}

ENGINE_COMPONENT(audioManager, "audioManager");
ENGINE_COMPONENT(addMusicManager, "addMusicManager");
