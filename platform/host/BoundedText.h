#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A text a peer sent (a fault or status text) as it may be stored and logged: a peer that sends a megabyte
// of it, every tick, must not fill the status column or rotate the log's history away. The answer file keeps
// it whole.
namespace morvant::platform::host {

// A few kilobytes: far above any real fault or status text. A peer's text is cut to MaxPeerTextBytes where
// it arrives; what stores it (a status column, with the adapter's words around it) takes up to
// MaxStoredTextBytes, so that a text cut once keeps the name of its file.
inline constexpr std::size_t MaxPeerTextBytes = 4096;
inline constexpr std::size_t MaxStoredTextBytes = 2 * MaxPeerTextBytes;

// The text as it stands when it has at most maxBytes bytes; else its first bytes up to a whole UTF-8
// character within maxBytes, then "... (N bayt; cevabın tamamı <wholeIn> dosyasında)", or "... (N bayt)" when
// no file holds it.
std::string BoundedText(std::string_view text, std::string_view wholeIn = {},
                        std::size_t maxBytes = MaxStoredTextBytes);

}  // namespace morvant::platform::host
