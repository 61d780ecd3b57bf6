#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace morvant::platform::soap {
class KnownSecrets;
}

// Secrets no log line shows. Whoever talks to an integrator (an adapter module) names its secrets for as long
// as it lives, and every line its thread logs is masked of them, whichever code writes the line.
namespace morvant::foundation {

class TLogSecrets {
  public:
    // The table of the holder's secrets, built when they change (not per line); none: nothing to mask.
    using Source = std::function<std::shared_ptr<const platform::soap::KnownSecrets>()>;

    // Secrets is asked at each line the constructing thread logs; it must not log itself.
    explicit TLogSecrets(Source Secrets);
    ~TLogSecrets();
    TLogSecrets(const TLogSecrets&) = delete;
    TLogSecrets& operator=(const TLogSecrets&) = delete;

  private:
    friend std::string WithoutLogSecrets(const std::string& Text);

    Source secrets_;
    std::thread::id thread_;
};

// The text with every spelling of every secret that a live TLogSecrets of the calling thread names replaced
// by the masking of the saved files (platform::soap::MaskedSecret).
std::string WithoutLogSecrets(const std::string& Text);

}  // namespace morvant::foundation
