/*
 * Forwards each source's playback calls to the shared audio device, which tells sources apart by a
 * number taken from a running counter.
 */
#include "engine/audio.h"

#include "engine/engine.h"

namespace engine {

namespace {
int nextSourceId = 1;
}

AudioSource::AudioSource() : sourceId_(nextSourceId++) {}

void AudioSource::PlayOneShot(const std::string& resourceName) {
  // A paused source starts nothing new: the paused game stays silent.
  if (paused) return;
  engine().services.audio->PlayOneShot(sourceId_, resourceName, EffectiveVolume());
}

void AudioSource::Pause() {
  paused = true;
  engine().services.audio->PauseSource(sourceId_);
}

void AudioSource::UnPause() {
  paused = false;
  engine().services.audio->ResumeSource(sourceId_);
}

void AudioSource::SetVolume(float v) {
  volume = v;
  // A muted source sends 0, while volume keeps the requested level.
  engine().services.audio->SetSourceVolume(sourceId_, EffectiveVolume());
}

}  // namespace engine
