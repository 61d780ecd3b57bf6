/*
 * Writes XML through libxml2's text writer into a memory buffer, choosing namespace prefixes
 * itself. Callers run StartDocument, then nested StartElement, Attribute, Text and EndElement
 * calls, then Finish. BindPrefix and PrepareNamespace queue bindings in pending_, and the next
 * StartElement declares them. bindings_ is a stack of in-scope prefixes, each tagged with the
 * depth of the element that declared it, and EndElement pops them. Generated prefixes run NS1, NS2
 * and so on from nextPrefix_, so each writer numbers its own. The buffer comes from a per-thread
 * spare and goes back to it when the writer is destroyed.
 */
#include "platform/soap/XmlWriter.h"

#include <libxml/xmlwriter.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/host/Base64.h"
#include "platform/xml/XmlLibrary.h"

namespace morvant::platform::soap {

namespace {

const xmlChar* X(const std::string& s) {
    return reinterpret_cast<const xmlChar*>(s.c_str());
}

// The output buffer of the last request written on this thread, kept for the next one: a request is written
// into memory already grown to its size. One that grew beyond kKeptBuffer goes back to the system.
constexpr int kKeptBuffer = 4 << 20;

// Frees the spare buffer when its thread ends.
struct SpareBuffer {
    xmlBufferPtr Buffer = nullptr;
    ~SpareBuffer() {
        if (Buffer != nullptr) {
            xmlBufferFree(Buffer);
        }
    }
};

SpareBuffer& Spare() {
    thread_local SpareBuffer spare;
    return spare;
}

// A kept buffer is emptied but keeps its memory, so the next request starts with room for the last
// one. Otherwise a fresh 64 KiB buffer is created that doubles as it grows, so a large message
// needs only a few reallocations.
xmlBufferPtr TakeBuffer() {
    if (xmlBufferPtr kept = std::exchange(Spare().Buffer, nullptr)) {
        xmlBufferEmpty(kept);
        return kept;
    }
    // May be null on allocation failure; the constructor turns that into std::bad_alloc.
    xmlBufferPtr buffer = xmlBufferCreateSize(64 * 1024);
    if (buffer != nullptr) {
        xmlBufferSetAllocationScheme(buffer, XML_BUFFER_ALLOC_DOUBLEIT);
    }
    return buffer;
}

void GiveBackBuffer(xmlBufferPtr buffer) {
    // Keeps the buffer only if no other buffer is spare and it holds at most kKeptBuffer bytes (4
    // MiB). For example, the buffer of a 5 MiB request is freed. With two writers alive on one
    // thread, only the first returned buffer is kept.
    if (Spare().Buffer == nullptr && xmlBufferLength(buffer) <= kKeptBuffer) {
        Spare().Buffer = buffer;
    } else {
        xmlBufferFree(buffer);
    }
}

}  // namespace

struct XmlWriter::Impl {
    xmlBufferPtr Buffer = nullptr;
    xmlTextWriterPtr Writer = nullptr;
    // Frees the text writer first because it writes into this buffer; only then does the buffer go
    // back to the spare.
    ~Impl() {
        if (Writer != nullptr) {
            xmlFreeTextWriter(Writer);
        }
        if (Buffer != nullptr) {
            GiveBackBuffer(Buffer);
        }
    }
};

XmlWriter::XmlWriter() : impl_(std::make_unique<Impl>()) {
    xml::UseLibrary();
    impl_->Buffer = TakeBuffer();
    impl_->Writer = impl_->Buffer != nullptr ? xmlNewTextWriterMemory(impl_->Buffer, 0) : nullptr;
    if (impl_->Writer == nullptr) {
        throw std::bad_alloc();
    }
}

XmlWriter::~XmlWriter() = default;

// libxml2 writer calls return a negative value on failure; zero or more is the count of bytes
// written.
void XmlWriter::Fail(int rc) const {
    if (rc < 0) {
        throw std::runtime_error("XML writer failed");
    }
}

void XmlWriter::StartDocument() {
    Fail(xmlTextWriterStartDocument(impl_->Writer, nullptr, "UTF-8", nullptr));
}

void XmlWriter::BindPrefix(std::string_view prefix, std::string_view uri) {
    // The binding carries depth_ + 1, the depth of the next element, so it is popped when that
    // element ends.
    pending_.push_back({std::string(uri), std::string(prefix), depth_ + 1});
}

// Does nothing for an empty uri or for a uri already bound in scope or queued. For example, with
// nextPrefix_ at 3, an unbound uri is queued as NS3 for the next element.
void XmlWriter::PrepareNamespace(std::string_view uri) {
    if (uri.empty()) {
        return;
    }
    for (const auto& b : bindings_) {
        if (b.Uri == uri) {
            return;
        }
    }
    for (const auto& b : pending_) {
        if (b.Uri == uri) {
            return;
        }
    }
    pending_.push_back({std::string(uri), "NS" + std::to_string(nextPrefix_++), depth_ + 1});
}

// Serves attribute namespaces. It searches from the innermost binding outward. If the uri is
// unbound, it declares a new prefix as an xmlns attribute at depth_ on the element being written,
// so it only works while that start tag is still open, before any text or child.
const std::string& XmlWriter::PrefixFor(std::string_view uri) {
    for (auto it = bindings_.rbegin(); it != bindings_.rend(); ++it) {
        if (it->Uri == uri) {
            return it->Prefix;
        }
    }
    bindings_.push_back({std::string(uri), "NS" + std::to_string(nextPrefix_++), depth_});
    Fail(xmlTextWriterWriteAttribute(impl_->Writer, X("xmlns:" + bindings_.back().Prefix),
                                     X(bindings_.back().Uri)));
    return bindings_.back().Prefix;
}

void XmlWriter::StartElement(std::string_view ns, std::string_view localName) {
    // Raising the depth first makes it equal to the depth_ + 1 that the queued bindings carry, so
    // EndElement of this element pops them.
    ++depth_;
    for (const auto& b : pending_) {
        bindings_.push_back(b);
    }
    // declared is the number of pending bindings just appended to the end of bindings_. They are
    // written as xmlns attributes once the start tag is open.
    const auto declared = pending_.size();
    std::string prefix;
    bool newBinding = false;
    if (!ns.empty()) {
        auto it = bindings_.rbegin();
        // Searches from the innermost binding, including the ones just queued, so a uri rebound
        // deeper uses the nearer prefix.
        while (it != bindings_.rend() && it->Uri != ns) {
            ++it;
        }
        if (it != bindings_.rend()) {
            prefix = it->Prefix;
        } else {
            // An element namespace that is not in scope gets a fresh prefix. It is pushed only
            // after the declaration loop, so the loop does not write it twice.
            prefix = "NS" + std::to_string(nextPrefix_++);
            newBinding = true;
        }
    }
    scratch_.assign(prefix);
    if (!prefix.empty()) {
        scratch_ += ':';
    }
    scratch_.append(localName);
    Fail(xmlTextWriterStartElement(impl_->Writer, X(scratch_)));
    for (std::size_t i = bindings_.size() - declared; i < bindings_.size(); ++i) {
        Fail(xmlTextWriterWriteAttribute(impl_->Writer, X("xmlns:" + bindings_[i].Prefix),
                                         X(bindings_[i].Uri)));
    }
    // The queue belongs to this element alone; later BindPrefix or PrepareNamespace calls start a
    // new queue for the next element.
    pending_.clear();
    if (newBinding) {
        bindings_.push_back({std::string(ns), prefix, depth_});
        Fail(xmlTextWriterWriteAttribute(impl_->Writer, X("xmlns:" + prefix), X(bindings_.back().Uri)));
    }
}

void XmlWriter::Attribute(std::string_view ns, std::string_view localName, std::string_view value) {
    scratch_.clear();
    if (!ns.empty()) {
        // An attribute with an empty ns gets no prefix, which in XML means no namespace.
        scratch_ = PrefixFor(ns) + ":";
    }
    scratch_.append(localName);
    // Copies the value because libxml2 needs NUL-terminated text and a string_view may not end in
    // one.
    text_.assign(value);
    Fail(xmlTextWriterWriteAttribute(impl_->Writer, X(scratch_), X(text_)));
}

void XmlWriter::Text(std::string_view text) {
    // Empty text writes nothing, so the element can still be written as an empty tag.
    if (text.empty()) {
        return;
    }
    text_.assign(text);
    Fail(xmlTextWriterWriteString(impl_->Writer, X(text_)));
}

void XmlWriter::Base64Text(std::span<const std::uint8_t> bytes) {
    // In pieces of whole groups of three bytes, so that a large payload needs no text of its full size
    // besides the message.
    constexpr std::size_t piece = 48 * 1024;
    // piece is 48 KiB (49152 bytes), a multiple of three, so every piece but the last encodes
    // without padding and the pieces join into one Base64 text. For example, 100000 bytes go out
    // as 49152 + 49152 + 1696, and only the last piece can be padded.
    for (std::size_t from = 0; from < bytes.size(); from += piece) {
        const auto part = bytes.subspan(from, std::min(piece, bytes.size() - from));
        text_.clear();
        host::AppendBase64(text_, std::string_view(reinterpret_cast<const char*>(part.data()), part.size()));
        // Written raw, which skips the writer's escaping pass.
        Fail(xmlTextWriterWriteRawLen(impl_->Writer, X(text_), static_cast<int>(text_.size())));
    }
}

void XmlWriter::EndElement() {
    Fail(xmlTextWriterEndElement(impl_->Writer));
    // Pops every binding declared by the ending element (Depth >= depth_), restoring the parent's
    // scope before the depth drops.
    while (!bindings_.empty() && bindings_.back().Depth >= depth_) {
        bindings_.pop_back();
    }
    --depth_;
}

std::string XmlWriter::Finish() {
    // Ending the document also closes any elements still open. The flush below makes the buffer
    // hold all output before it is read.
    Fail(xmlTextWriterEndDocument(impl_->Writer));
    xmlTextWriterFlush(impl_->Writer);
    std::string text(reinterpret_cast<const char*>(xmlBufferContent(impl_->Buffer)),
                     static_cast<std::size_t>(xmlBufferLength(impl_->Buffer)));
    // The writer ends the document with a line break; the message ends with its last tag.
    while (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text;
}

}  // namespace morvant::platform::soap
