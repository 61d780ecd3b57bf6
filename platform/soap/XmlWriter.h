#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Streams a namespace-aware XML text. Each namespace gets a prefix the first time an element or attribute
// needs it, declared on that element and visible to its descendants.
namespace morvant::platform::soap {

class XmlWriter {
  public:
    XmlWriter();
    ~XmlWriter();
    XmlWriter(const XmlWriter&) = delete;
    XmlWriter& operator=(const XmlWriter&) = delete;

    void StartDocument();
    // Binds a prefix of our choosing; the next element started declares it.
    void BindPrefix(std::string_view prefix, std::string_view uri);
    // Makes the next element declare a prefix for uri unless one is in scope, so that its children share it.
    void PrepareNamespace(std::string_view uri);
    // An empty namespace writes the element without one.
    void StartElement(std::string_view ns, std::string_view localName);
    void Attribute(std::string_view ns, std::string_view localName, std::string_view value);
    void Text(std::string_view text);
    // Bytes as the element's Base64 text (one line), written as it is: Base64 has nothing to escape.
    void Base64Text(std::span<const std::uint8_t> bytes);
    void EndElement();
    std::string Finish();

  private:
    struct Binding {
        std::string Uri;
        std::string Prefix;
        std::size_t Depth;
    };
    const std::string& PrefixFor(std::string_view uri);
    void Fail(int rc) const;

    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::vector<Binding> bindings_;
    std::vector<Binding> pending_;
    std::size_t depth_ = 0;
    int nextPrefix_ = 1;
    std::string scratch_;
    std::string text_;
};

}  // namespace morvant::platform::soap
