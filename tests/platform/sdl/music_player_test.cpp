// The music player on its own, fed two tones stored as Ogg Vorbis: a theme loops without a
// seam, a change of theme overlaps both at even power, and the volume eases where it is sent.

#if BS_HAVE_SDL

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/music_player.h"
#include "platform/sdl/ogg_fixture.h"

namespace {

constexpr int kFileRate = 22050, kRate = 44100;
constexpr double kAmplitude = 0.5;
constexpr double kLow = 441, kHigh = 882;  // whole periods in the file, so its loop is seamless

class MusicPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "bs-music-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    for (const auto& [name, hz] : {std::pair{"Low", kLow}, std::pair{"High", kHigh}}) {
      std::vector<float> tone(5000);  // 0.23 s: the test hears it loop several times
      for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = static_cast<float>(kAmplitude * std::sin(2 * M_PI * hz * static_cast<double>(i) / kFileRate));
      ASSERT_TRUE(sdltest::WriteOggVorbis(dir + "/" + name + ".ogg", tone, kFileRate));
    }
    player = std::make_unique<platform::MusicPlayer>(dir, kRate, 2);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // The next `seconds` of music, left channel only, mixed in the mixer's 1024-frame buffers.
  std::vector<double> Render(double seconds) {
    std::vector<double> left;
    const auto frames = static_cast<std::size_t>(seconds * kRate);
    std::vector<float> buffer;
    while (left.size() < frames) {
      buffer.assign(1024 * 2, 0.0f);
      player->MixInto(buffer.data(), 1024);
      for (std::size_t f = 0; f < 1024 && left.size() < frames; ++f) left.push_back(buffer[f * 2]);
    }
    return left;
  }

  std::string dir;
  std::unique_ptr<platform::MusicPlayer> player;
};

double Rms(const std::vector<double>& s, double from, double to) {
  double sum = 0;
  const auto a = static_cast<std::size_t>(from * kRate), b = static_cast<std::size_t>(to * kRate);
  for (std::size_t i = a; i < b; ++i) sum += s[i] * s[i];
  return std::sqrt(sum / static_cast<double>(b - a));
}

// The amplitude of one frequency in a stretch (a single-bin Fourier sum).
double ToneAmplitude(const std::vector<double>& s, double from, double to, double hz) {
  double re = 0, im = 0;
  const auto a = static_cast<std::size_t>(from * kRate), b = static_cast<std::size_t>(to * kRate);
  for (std::size_t i = a; i < b; ++i) {
    re += s[i] * std::cos(2 * M_PI * hz * static_cast<double>(i) / kRate);
    im += s[i] * std::sin(2 * M_PI * hz * static_cast<double>(i) / kRate);
  }
  return 2 * std::hypot(re, im) / static_cast<double>(b - a);
}

const double kSteadyRms = kAmplitude / std::sqrt(2.0);

TEST_F(MusicPlayerTest, AThemeLoopsWithoutASeam) {
  player->Play("Low", 1.0f, 0.0f);
  const std::vector<double> s = Render(1.2);
  // A sine's biggest step between two samples; a seam (a gap, a jump in phase) steps further.
  const double sineStep = 2 * M_PI * kLow / kRate * kAmplitude;
  double worst = 0;
  for (std::size_t i = kRate / 20; i + 1 < s.size(); ++i) worst = std::max(worst, std::abs(s[i + 1] - s[i]));
  EXPECT_LT(worst, sineStep * 1.5);
  for (double t = 0.05; t + 0.02 <= 1.2; t += 0.02) EXPECT_NEAR(Rms(s, t, t + 0.02), kSteadyRms, kSteadyRms * 0.1) << t;
}

TEST_F(MusicPlayerTest, ANewThemeCrossFadesInAtEvenPower) {
  player->Play("Low", 1.0f, 0.0f);
  Render(0.3);
  player->Play("High", 1.0f, 0.5f);
  const std::vector<double> s = Render(0.8);
  const double halfway = 0.25;
  EXPECT_GT(ToneAmplitude(s, halfway - 0.02, halfway + 0.02, kLow), kAmplitude * 0.5) << "the old theme still sounds";
  EXPECT_GT(ToneAmplitude(s, halfway - 0.02, halfway + 0.02, kHigh), kAmplitude * 0.5) << "the new one already sounds";
  EXPECT_LT(ToneAmplitude(s, 0.6, 0.8, kLow), kAmplitude * 0.02) << "the old theme is gone";
  EXPECT_NEAR(ToneAmplitude(s, 0.6, 0.8, kHigh), kAmplitude, kAmplitude * 0.1);
  // Equal power: a plain linear cross-fade would dip 3 dB halfway.
  for (double t = 0; t + 0.02 <= 0.8; t += 0.02)
    EXPECT_GT(Rms(s, t, t + 0.02), kSteadyRms * std::pow(10, -1.2 / 20)) << t;
}

TEST_F(MusicPlayerTest, TheVolumeEasesAndTheThemePlayingGoesOn) {
  player->Play("Low", 1.0f, 0.5f);
  Render(0.6);
  player->Play("Low", 1.0f, 0.5f);  // asked again as a new scene opens: no fade from silence
  player->SetVolume(0.3f, 0.25f);
  std::vector<double> s = Render(0.5);
  EXPECT_GT(Rms(s, 0, 0.02), kSteadyRms * 0.9) << "the theme went on where it was";
  EXPECT_NEAR(Rms(s, 0.3, 0.5), kSteadyRms * 0.3, kSteadyRms * 0.03);
  player->SetVolume(0.0f, 0.1f);
  s = Render(0.3);
  EXPECT_LT(Rms(s, 0.15, 0.3), 1e-4);
  player->SetVolume(1.0f, 0.1f);
  s = Render(0.3);
  EXPECT_NEAR(Rms(s, 0.15, 0.3), kSteadyRms, kSteadyRms * 0.1);
}

TEST_F(MusicPlayerTest, AMissingThemeFadesTheOneBeforeOut) {
  player->Play("Low", 1.0f, 0.0f);
  Render(0.3);
  player->Play("NoSuchTheme", 1.0f, 0.2f);
  const std::vector<double> s = Render(0.5);
  EXPECT_GT(Rms(s, 0, 0.05), kSteadyRms * 0.5);
  EXPECT_LT(Rms(s, 0.3, 0.5), 1e-4);
  player->Play("", 1.0f, 0.2f);  // and silence asked for stays silence
  EXPECT_LT(Rms(Render(0.3), 0, 0.3), 1e-4);
}

}  // namespace

#endif
