#include "foundation/WriteBackJournalLines.h"

#include <Poco/DigestEngine.h>
#include <Poco/SHA2Engine.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "foundation/FileUtils.h"
#include "platform/db/Variant.h"

namespace morvant::foundation {

namespace {

using platform::db::DateTime;
using platform::db::Variant;
using platform::db::VarType;

std::string Encode(std::string_view text) {
    std::string out = EncodeBase64Lines(text);
    out.erase(std::remove_if(out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n'; }),
              out.end());
    return out.empty() ? "-" : out;
}

std::string EncodeValue(const Variant& v) {
    char buffer[64];
    switch (v.Type()) {
        case VarType::Empty:
        case VarType::Null:
            return "N";
        case VarType::Boolean:
            return v.GetBoolean() ? "B1" : "B0";
        case VarType::Integer:
            return "I" + std::to_string(v.GetInteger());
        case VarType::Float:
            std::snprintf(buffer, sizeof buffer, "F%.17g", v.GetFloat());
            return buffer;
        case VarType::DateTime:
            std::snprintf(buffer, sizeof buffer, "D%.17g", v.GetDateTime().Days());
            return buffer;
        case VarType::String:
            return "S" + Encode(v.GetString());
    }
    return "N";
}

Variant DecodeValue(const std::string& field) {
    if (field.empty()) {
        throw std::runtime_error("empty value");
    }
    const std::string rest = field.substr(1);
    switch (field[0]) {
        case 'N':
            return Variant::Null();
        case 'B':
            return Variant(rest == "1");
        case 'I':
            return Variant(static_cast<long long>(std::stoll(rest)));
        case 'F':
            return Variant(std::stod(rest));
        case 'D':
            return Variant(DateTime(std::stod(rest)));
        case 'S':
            return Variant(DecodeJournalField(rest));
        default:
            throw std::runtime_error("unknown value kind");
    }
}

int ParseReceipt(const std::string& text) {
    std::size_t used = 0;
    const int value = std::stoi(text, &used);
    if (used != text.size()) {
        throw std::runtime_error("bozuk fiş numarası");
    }
    return value;
}

std::uint64_t ParseId(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
        throw std::runtime_error("bozuk kayıt numarası");
    }
    return std::stoull(text);
}

bool IsSqlName(const std::string& Name) {
    return !Name.empty() && std::all_of(Name.begin(), Name.end(), IsSqlNameChar);
}

// A line's checksum guards its statement against an edit by hand and against damage on the disk (a changed
// number would write one row's answer into another, a changed byte of a text would corrupt it): the first
// 8 bytes of its SHA-256, in hex. It is no defence against someone who may write the file: such a person can
// compute it too.
constexpr std::size_t kChecksumDigits = 16;

std::string Checksum(std::string_view body) {
    Poco::SHA2Engine engine(Poco::SHA2Engine::SHA_256);
    engine.update(body.data(), body.size());
    Poco::DigestEngine::Digest digest = engine.digest();
    digest.resize(kChecksumDigits / 2);
    return Poco::DigestEngine::digestToHex(digest);
}

// The line to write: its content, a tab and the checksum of the content.
std::string Sealed(const std::string& body) {
    return body + "\t" + Checksum(body) + "\n";
}

}  // namespace

bool IsSqlNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

std::string DecodeJournalField(const std::string& field) {
    return field == "-" ? std::string() : Base64ToAnsiString(field);
}

std::vector<std::string> SplitJournalFields(const std::string& line) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', at);
        parts.push_back(line.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
        if (tab == std::string::npos) {
            return parts;
        }
        at = tab + 1;
    }
}

RowReadBack ParseRowProof(const std::vector<std::string>& Parts, std::size_t At, int ReceiptID) {
    RowReadBack proof;
    proof.Table = DecodeJournalField(Parts[At]);
    proof.GuidColumn = DecodeJournalField(Parts[At + 1]);
    proof.MarkColumn = DecodeJournalField(Parts[At + 2]);
    proof.CompanyID = ParseReceipt(Parts[At + 3]);
    proof.ReceiptID = ReceiptID;
    proof.Uuid = DecodeJournalField(Parts[At + 4]);
    if (Parts[At + 5] != "0" && Parts[At + 5] != "1") {
        throw std::runtime_error("bozuk satır");
    }
    proof.AnyUuid = Parts[At + 5] == "1";
    proof.Number = DecodeJournalField(Parts[At + 6]);
    if (!IsSqlName(proof.Table) || !IsSqlName(proof.GuidColumn) ||
        (!proof.MarkColumn.empty() && !IsSqlName(proof.MarkColumn))) {
        throw std::runtime_error("bozuk satır");
    }
    return proof;
}

JournalLine ParseJournalLine(const std::string& line) {
    std::vector<std::string> parts = SplitJournalFields(line);
    JournalLine parsed;
    if ((parts[0] == "K" || parts[0] == "S") && parts.size() > 6 + kJournalRowProofFields &&
        parts[parts.size() - kJournalRowProofFields - 1] == kJournalRowProof) {
        parsed.Proof = ParseRowProof(parts, parts.size() - kJournalRowProofFields, ParseReceipt(parts[4]));
        parts.resize(parts.size() - kJournalRowProofFields - 1);
    }
    if (parts[0] == "D") {
        if (parts.size() != 2) {
            throw std::runtime_error("bozuk satır");
        }
        parsed.Kind = 'D';
        parsed.Id = ParseId(parts[1]);
        return parsed;
    }
    if (parts[0] == "R") {
        if (parts.size() != 3) {
            throw std::runtime_error("bozuk satır");
        }
        parsed.Kind = 'R';
        parsed.Id = ParseId(parts[1]);
        parsed.Refusal = DecodeJournalField(parts[2]);
        return parsed;
    }
    const bool unit = parts[0] == "U" || parts[0] == "K";
    if ((parts[0] != "W" && parts[0] != "S" && !unit) || parts.size() < 6 ||
        (!unit && parts.size() % 2 != 0)) {
        throw std::runtime_error("bozuk satır");
    }
    parsed.Kind = parts[0][0];
    parsed.Id = ParseId(parts[1]);
    PendingWriteBack& head = parsed.Statement;
    head.Database = DecodeJournalField(parts[2]);
    head.Account = DecodeJournalField(parts[3]);
    head.ReceiptID = ParseReceipt(parts[4]);
    PendingWriteBack* entry = &head;
    entry->Sql = DecodeJournalField(parts[5]);
    for (std::size_t i = 6; i < parts.size();) {
        if (unit && parts[i] == kJournalNextStatement) {
            if (i + 1 >= parts.size()) {
                throw std::runtime_error("bozuk satır");
            }
            PendingWriteBack& next = parsed.Rest.emplace_back();
            next.Database = head.Database;
            next.Account = head.Account;
            next.ReceiptID = head.ReceiptID;
            next.Sql = DecodeJournalField(parts[i + 1]);
            entry = &next;
            i += 2;
            continue;
        }
        if (i + 1 >= parts.size()) {
            throw std::runtime_error("bozuk satır");
        }
        entry->Params.emplace_back(DecodeJournalField(parts[i]), DecodeValue(parts[i + 1]));
        i += 2;
    }
    return parsed;
}

std::string UnsealedJournalLine(const std::string& line) {
    const std::size_t tab = line.rfind('\t');
    if (tab == std::string::npos || line.size() - tab - 1 != kChecksumDigits ||
        line.compare(tab + 1, kChecksumDigits, Checksum(std::string_view(line).substr(0, tab))) != 0) {
        throw std::runtime_error("sağlama toplamı tutmuyor");
    }
    return line.substr(0, tab);
}

std::string JournalLineOf(char Kind, std::uint64_t Id, const PendingWriteBack& entry,
                          const std::vector<PendingWriteBack>& rest,
                          const std::optional<RowReadBack>& proof) {
    std::string text(1, Kind);
    const auto params = [&](const PendingWriteBack& statement) {
        for (const auto& [name, value] : statement.Params) {
            text += "\t" + Encode(name) + "\t" + EncodeValue(value);
        }
    };
    text += "\t" + std::to_string(Id) + "\t" + Encode(entry.Database) + "\t" + Encode(entry.Account) + "\t" +
            std::to_string(entry.ReceiptID) + "\t" + Encode(entry.Sql);
    params(entry);
    for (const PendingWriteBack& next : rest) {
        text += std::string("\t") + kJournalNextStatement + "\t" + Encode(next.Sql);
        params(next);
    }
    if (proof) {
        text += std::string("\t") + kJournalRowProof + "\t" + Encode(proof->Table) + "\t" +
                Encode(proof->GuidColumn) + "\t" + Encode(proof->MarkColumn) + "\t" +
                std::to_string(proof->CompanyID) + "\t" + Encode(proof->Uuid) + "\t" +
                (proof->AnyUuid ? "1" : "0") + "\t" + Encode(proof->Number);
    }
    return Sealed(text);
}

std::string JournalRefusalLine(std::uint64_t Id, const std::string& Refusal) {
    return Sealed("R\t" + std::to_string(Id) + "\t" + Encode(Refusal));
}

std::string JournalDoneLine(std::uint64_t Id) {
    return Sealed("D\t" + std::to_string(Id));
}

std::string ReceiptNamedInLine(const std::string& line) {
    const std::vector<std::string> parts = SplitJournalFields(line);
    if (parts.size() > 4 && (parts[0] == "W" || parts[0] == "S" || parts[0] == "U" || parts[0] == "K") &&
        !parts[4].empty() && parts[4].size() <= 10 &&
        parts[4].find_first_not_of("0123456789") == std::string::npos) {
        return parts[4];
    }
    return {};
}

}  // namespace morvant::foundation
