#include "foundation/WriteBackJournal.h"

#include <Poco/DigestEngine.h>
#include <Poco/SHA2Engine.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <map>

#include "foundation/DocumentDue.h"
#include "foundation/FileUtils.h"
#include "foundation/LogFile.h"
#include "foundation/OwnFileText.h"
#include "foundation/SettingsFiles.h"
#include "foundation/TextUtils.h"
#include "foundation/uIniUtils.h"
#include "foundation/uUtility_eBelge.h"
#include "platform/db/Query.h"
#include "platform/host/CaseFold.h"

namespace morvant::foundation {

namespace {

using platform::db::DateTime;
using platform::db::Variant;
using platform::db::VarType;

constexpr const char* kKeptText =
    "Entegratörün cevabı veritabanına yazılamadı; dosyaya saklandı, hesap yeniden göndermeden önce "
    "yazılacak.";
constexpr const char* kNotKeptText =
    "Entegratörün cevabı veritabanına yazılamadı ve dosyaya saklanamadı; yalnızca bellekte tutuluyor: hizmet "
    "çalıştıkça hesap yeniden göndermeden önce yazılacak, hizmet bundan önce durursa cevap kaybolur.";
// A document that did not go out: what is kept is its state, not an integrator's acceptance.
constexpr const char* kNotSentNotKeptText =
    "Gönderilmeyen belgenin durumu veritabanına yazılamadı ve dosyaya saklanamadı; yalnızca bellekte "
    "tutuluyor ve hesap yeniden göndermeden önce yazılacak. Belge entegratöre gitmedi; hizmet bundan önce "
    "durursa bir sonraki gönderimde yeniden ele alınır.";
constexpr const char* kMovedText =
    "' hizmetin okuduğu ya da yazdığı dosya değil artık (klasöre bir paylaşım bağlanmış, klasör "
    "değiştirilmiş ya da dosya değiştirilmiş); gönderimden önce yeniden okunuyor.";
constexpr const char* kJournalWhat = "saklanan cevaplar dosyası";
constexpr const char* kUnseenText =
    "Oradaki saklanan cevaplar ve gönderim kayıtları görülmeden hiçbir belge gönderilmeyecek ve hiçbir "
    "entegratöre bağlanılmayacak. Klasörü yerine getirin (ya da bağlayın) veya SYSTEM.INI'nin [DataBase] "
    "ServerPrgPath değerini düzeltin; klasör bulununca gönderim bir sonraki turda kendiliğinden sürer.";
constexpr const char* kRefusedWriteBackText =
    "Bu cevaplar saklanan cevaplar dosyasında bütün olarak duruyor, hiçbiri yarım yazılmadı; her turda "
    "gönderimden önce yeniden yazılmaya çalışılıyor ve yazılana kadar hiçbir belge gönderilmeyecek, hiçbir "
    "entegratöre bağlanılmayacak. Veritabanının hatasının nedenini giderin (sütunu "
    "genişletin; tetikleyiciyi, kısıtı ya da kullanıcının yetkisini düzeltin); cevap "
    "yazılınca gönderim kendiliğinden sürer. Dosyayı silmeyin ve değiştirmeyin: ";
constexpr const char* kOlderLinesText =
    "önceki sürümün yazdığı, satırın yazıldıktan sonra taşıması gereken UUID'yi söylemeyen ";
constexpr const char* kRefusedText =
    "Gönderimlerin kaydı tutulamayacağı için dosya düzeltilene kadar hiçbir belge gönderilmeyecek; "
    "düzeltildikten sonra hizmeti yeniden başlatın.";

std::string Encode(std::string_view text) {
    std::string out = EncodeBase64Lines(text);
    out.erase(std::remove_if(out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n'; }),
              out.end());
    return out.empty() ? "-" : out;
}

std::string Decode(const std::string& field) {
    return field == "-" ? std::string() : Base64ToAnsiString(field);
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
            return Variant(Decode(rest));
        default:
            throw std::runtime_error("unknown value kind");
    }
}

std::vector<std::string> SplitTabs(const std::string& line) {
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

// One line of the journal. "K" a kept write-back and "S" a send on its way, each with its number, database,
// account, receipt, statement and parameters, a "K" then with the further statements of the same write-back,
// each after a field "+"; either ends, when its row must show the UUID once it is in, in a field "=" and what
// the row must show: table, GUID column, sent mark column, company, UUID, "1" when any UUID will do, and
// number (no name or value is ever "+" or "="). "D" the number of one that is done; "R" the number of a kept
// write-back the database refused and its error, so that a restart still tells it when it goes in. An
// earlier program wrote "U" (a kept write-back without what its row must show) and "W" (a single statement
// of one), and "S" lines without it. Every line ends in the checksum of the rest (Sealed).
constexpr const char* kNextStatement = "+";
constexpr const char* kRowProof = "=";
constexpr std::size_t kRowProofFields = 7;

struct JournalLine {
    char Kind = 'K';
    std::uint64_t Id = 0;
    std::string Refusal;  // an "R" line's: the database's error when it refused write-back Id
    PendingWriteBack Statement;
    std::vector<PendingWriteBack> Rest;
    std::optional<RowReadBack> Proof;
};

bool IsSqlNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

bool IsSqlName(const std::string& Name) {
    return !Name.empty() && std::all_of(Name.begin(), Name.end(), IsSqlNameChar);
}

// The fields after "=": names that are not plain SQL names (they go into the statement that reads the row
// back) make the line unreadable.
RowReadBack ParseProof(const std::vector<std::string>& Parts, std::size_t At, int ReceiptID) {
    RowReadBack proof;
    proof.Table = Decode(Parts[At]);
    proof.GuidColumn = Decode(Parts[At + 1]);
    proof.MarkColumn = Decode(Parts[At + 2]);
    proof.CompanyID = ParseReceipt(Parts[At + 3]);
    proof.ReceiptID = ReceiptID;
    proof.Uuid = Decode(Parts[At + 4]);
    if (Parts[At + 5] != "0" && Parts[At + 5] != "1") {
        throw std::runtime_error("bozuk satır");
    }
    proof.AnyUuid = Parts[At + 5] == "1";
    proof.Number = Decode(Parts[At + 6]);
    if (!IsSqlName(proof.Table) || !IsSqlName(proof.GuidColumn) ||
        (!proof.MarkColumn.empty() && !IsSqlName(proof.MarkColumn))) {
        throw std::runtime_error("bozuk satır");
    }
    return proof;
}

JournalLine ParseLine(const std::string& line) {
    std::vector<std::string> parts = SplitTabs(line);
    JournalLine parsed;
    if ((parts[0] == "K" || parts[0] == "S") && parts.size() > 6 + kRowProofFields &&
        parts[parts.size() - kRowProofFields - 1] == kRowProof) {
        parsed.Proof = ParseProof(parts, parts.size() - kRowProofFields, ParseReceipt(parts[4]));
        parts.resize(parts.size() - kRowProofFields - 1);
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
        parsed.Refusal = Decode(parts[2]);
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
    head.Database = Decode(parts[2]);
    head.Account = Decode(parts[3]);
    head.ReceiptID = ParseReceipt(parts[4]);
    PendingWriteBack* entry = &head;
    entry->Sql = Decode(parts[5]);
    for (std::size_t i = 6; i < parts.size();) {
        if (unit && parts[i] == kNextStatement) {
            if (i + 1 >= parts.size()) {
                throw std::runtime_error("bozuk satır");
            }
            PendingWriteBack& next = parsed.Rest.emplace_back();
            next.Database = head.Database;
            next.Account = head.Account;
            next.ReceiptID = head.ReceiptID;
            next.Sql = Decode(parts[i + 1]);
            entry = &next;
            i += 2;
            continue;
        }
        if (i + 1 >= parts.size()) {
            throw std::runtime_error("bozuk satır");
        }
        entry->Params.emplace_back(Decode(parts[i]), DecodeValue(parts[i + 1]));
        i += 2;
    }
    return parsed;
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

// The content of a line whose checksum holds. A line without one (as an older program wrote them) cannot be
// trusted any more than a changed one: both raise.
std::string Unsealed(const std::string& line) {
    const std::size_t tab = line.rfind('\t');
    if (tab == std::string::npos || line.size() - tab - 1 != kChecksumDigits ||
        line.compare(tab + 1, kChecksumDigits, Checksum(std::string_view(line).substr(0, tab))) != 0) {
        throw std::runtime_error("sağlama toplamı tutmuyor");
    }
    return line.substr(0, tab);
}

std::string LineOf(char Kind, std::uint64_t Id, const PendingWriteBack& entry,
                   const std::vector<PendingWriteBack>& rest = {},
                   const std::optional<RowReadBack>& proof = std::nullopt) {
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
        text += std::string("\t") + kNextStatement + "\t" + Encode(next.Sql);
        params(next);
    }
    if (proof) {
        text += std::string("\t") + kRowProof + "\t" + Encode(proof->Table) + "\t" +
                Encode(proof->GuidColumn) + "\t" + Encode(proof->MarkColumn) + "\t" +
                std::to_string(proof->CompanyID) + "\t" + Encode(proof->Uuid) + "\t" +
                (proof->AnyUuid ? "1" : "0") + "\t" + Encode(proof->Number);
    }
    return Sealed(text);
}

// The receipt a line names, as far as it can be read; nothing in a line that failed its checksum is
// trusted, so this only tells the operator where to look.
std::string ReceiptNamed(const std::string& line) {
    const std::vector<std::string> parts = SplitTabs(line);
    if (parts.size() > 4 && (parts[0] == "W" || parts[0] == "S" || parts[0] == "U" || parts[0] == "K") &&
        !parts[4].empty() && parts[4].size() <= 10 &&
        parts[4].find_first_not_of("0123456789") == std::string::npos) {
        return parts[4];
    }
    return {};
}

// Lines of the journal text with their end; the last one may lack it (a write cut short).
template <class F>
void ForEachLine(const std::string& text, F&& f) {
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty()) {
            f(line);
        }
        at = end + 1;
    }
}

constexpr std::size_t kRewriteAfterLines = 4096;

std::int64_t Execute(platform::db::Connection& Db, const PendingWriteBack& Entry) {
    if (!Db.Connected()) {
        throw platform::db::DatabaseError("Connection is lost", "08S01");
    }
    platform::db::Query statement;
    statement.SetConnection(&Db);
    statement.SetSQL(Entry.Sql);
    for (const auto& [name, value] : Entry.Params) {
        statement.ParamByName(name).SetValue(value);
    }
    return statement.ExecSQL();
}

std::string RefusalLine(std::uint64_t Id, const std::string& Refusal) {
    return Sealed("R\t" + std::to_string(Id) + "\t" + Encode(Refusal));
}

// ---- lines kept aside, read without trust

// A statement of a line kept aside as far as its fields decode: its text and its text values.
struct LooseStatement {
    std::string Sql;
    std::vector<std::pair<std::string, std::string>> Params;
};

std::vector<LooseStatement> LooseStatements(const std::vector<std::string>& Fields) {
    std::vector<LooseStatement> statements;
    try {
        statements.push_back({Decode(Fields[5]), {}});
        for (std::size_t i = 6; i + 1 < Fields.size(); i += 2) {
            if (Fields[i] == kRowProof) {
                break;
            }
            if (Fields[i] == kNextStatement) {
                statements.push_back({Decode(Fields[i + 1]), {}});
                continue;
            }
            const std::string& value = Fields[i + 1];
            statements.back().Params.emplace_back(
                platform::host::AsciiLower(Decode(Fields[i])),
                !value.empty() && value[0] == 'S' ? Decode(value.substr(1)) : std::string());
        }
    } catch (const std::exception&) {
        // What decoded so far is all that can be told.
    }
    return statements;
}

// The document kind whose GUID column the statements write, and the UUID they write into it.
std::pair<std::string, std::string> KindAndUuid(const std::vector<LooseStatement>& Statements) {
    for (const LooseStatement& statement : Statements) {
        const std::string sql = platform::host::AsciiUpper(statement.Sql);
        for (std::size_t k = 0; k < DocumentFields.Items.size(); ++k) {
            const TDocumentFieldNames& fields = DocumentFields.Items[k];
            const std::string assigned = std::string(fields.GuidField) + " = :";
            std::size_t at = sql.find(assigned);
            while (at != std::string::npos && at > 0 && IsSqlNameChar(sql[at - 1])) {
                at = sql.find(assigned, at + 1);
            }
            if (at == std::string::npos) {
                continue;
            }
            std::size_t end = at + assigned.size();
            while (end < sql.size() && IsSqlNameChar(sql[end])) {
                ++end;
            }
            const std::string param =
                platform::host::AsciiLower(sql.substr(at + assigned.size(), end - at - assigned.size()));
            std::string uuid;
            for (const auto& [name, value] : statement.Params) {
                if (name == param) {
                    uuid = value;
                }
            }
            return {std::string(DocumentTypeCaptions.Items[k]) + " (" + std::string(fields.TableName) + "." +
                        std::string(fields.GuidField) + ")",
                    uuid};
        }
    }
    return {};
}

// Each line kept aside as the operator needs it: what it records, the kind, the receipt and the UUID the
// document went out with, and whether a later "D" line of the file closed it (its outcome was written: the
// row shows it) or it is open (to be checked at the integrator). Nothing of it can be trusted, not even the
// number a "D" line names; it tells where to look.
std::string AsideLinesListed(const std::string& Text) {
    struct Listed {
        std::size_t Line = 0;
        std::string Record;
        std::string Id;
        std::string Receipt;
        std::string Kind;
        std::string Uuid;
    };
    std::vector<Listed> listed;
    std::map<std::string, std::vector<std::size_t>> closers;
    std::size_t number = 0;
    ForEachLine(Text, [&](const std::string& line) {
        ++number;
        const std::vector<std::string> fields = SplitTabs(line);
        if (fields[0] == "D" && fields.size() >= 2) {
            closers[fields[1]].push_back(number);
            return;
        }
        if ((fields[0] != "S" && fields[0] != "U" && fields[0] != "W" && fields[0] != "K") ||
            fields.size() < 6) {
            return;
        }
        auto [kind, uuid] = KindAndUuid(LooseStatements(fields));
        // A line that says what its row must show tells its UUID there.
        const auto proof = std::find(fields.begin() + 6, fields.end(), std::string(kRowProof));
        if (fields.end() - proof > static_cast<std::ptrdiff_t>(kRowProofFields)) {
            try {
                const RowReadBack shown = ParseProof(fields, proof - fields.begin() + 1, 0);
                if (kind.empty()) {
                    kind = shown.Table + "." + shown.GuidColumn;
                }
                uuid = shown.Uuid;
            } catch (const std::exception&) {
                // What the statements tell is all that can be told.
            }
        }
        listed.push_back({number, fields[0], fields[1], ReceiptNamed(line), kind, uuid});
    });
    constexpr std::size_t kListed = 30;
    std::string text;
    std::size_t open = 0;
    for (const Listed& l : listed) {
        std::size_t closedAt = 0;
        for (const std::size_t at : closers[l.Id]) {
            if (at > l.Line && closedAt == 0) {
                closedAt = at;
            }
        }
        open += closedAt == 0 ? 1 : 0;
        if (&l - listed.data() >= static_cast<std::ptrdiff_t>(kListed)) {
            continue;
        }
        const std::string record = l.Record == "S"   ? "gönderim kaydı"
                                   : l.Record == "W" ? "saklanan cevabın bir parçası"
                                                     : "saklanan cevap";
        text += (text.empty() ? "" : "; ") + std::to_string(l.Line) + ". satır " + l.Record + " " + l.Id +
                " (" + record + "): " + (l.Kind.empty() ? std::string("türü okunamıyor") : l.Kind) +
                ", RECEIPTID " + (l.Receipt.empty() ? std::string("okunamıyor") : l.Receipt) + ", UUID " +
                (l.Uuid.empty() ? std::string("okunamıyor") : "'" + l.Uuid + "'") + ", " +
                (closedAt == 0 ? std::string("açık: entegratörde denetleyin")
                               : std::to_string(closedAt) + ". satırdaki D " + l.Id +
                                     " ile kapanmış: sonucu satıra yazılmış olmalı");
    }
    if (listed.empty()) {
        return {};
    }
    if (listed.size() > kListed) {
        text += "; (ve " + std::to_string(listed.size() - kListed) + " satır daha)";
    }
    return " Denetlenecek açık satır: " + std::to_string(open) + " / " + std::to_string(listed.size()) +
           ". " + text + ".";
}

// What the operator reads while lines kept aside hold the sending: the file, its lines, the receipts they
// name and what to do.
std::string HoldText(const std::filesystem::path& aside) {
    std::string lines = "bilinmeyen sayıda";
    std::vector<std::string> receipts;
    std::string listed;
    // A link, another user's file or another name of a file is not followed: what it shows is none of the
    // program's files, neither read nor shown, and its lines are not counted.
    platform::host::OwnFileContent read =
        platform::host::ReadOwnFile(aside, MaxWriteBackJournalBytes, platform::host::FileRights::Own);
    using platform::host::ForeignFile;
    if (read.Foreign == ForeignFile::Link || read.Foreign == ForeignFile::OtherOwner ||
        read.Foreign == ForeignFile::ManyNames) {
        listed = " Dosya okunmadı: " + ForeignFileReason(aside, read.Foreign) + ".";
    } else if (read.Read()) {
        try {
            std::size_t count = 0;
            const std::string text = std::move(read.Bytes);
            listed = AsideLinesListed(text);
            ForEachLine(text, [&](const std::string& line) {
                ++count;
                const std::string receipt = ReceiptNamed(line);
                if (!receipt.empty() && receipts.size() < 20 &&
                    std::find(receipts.begin(), receipts.end(), receipt) == receipts.end()) {
                    receipts.push_back(receipt);
                }
            });
            lines = std::to_string(count);
        } catch (const std::exception&) {
            // Its lines cannot be counted; it holds the sending all the same.
        }
    }
    std::string named;
    for (const std::string& receipt : receipts) {
        named += (named.empty() ? "" : ", ") + receipt;
    }
    return "'" + aside.string() + "' dosyasında " + lines + " satır var" +
           (named.empty() ? std::string()
                          : " (satırlarda yazan, doğrulanamayan RECEIPTID değerleri: " + named + ")") +
           "." + listed +
           " Bu dosya durdukça hiçbir belge gönderilmeyecek ve hiçbir entegratöre "
           "bağlanılmayacak. Açık satırların fişlerini entegratörde denetleyin: entegratörde "
           "bulunan belgenin UUID'sini (ETTN) türünün GUID sütununa (e-Fatura EINVGUID, "
           "e-Arşiv Fatura EARCHGUID, e-İrsaliye EDESGUID, e-Müstahsil EGROWGUID), "
           "numarasını DOCUMENTNO'ya yazın, durum sütununu (EINVSTATUS, EDESSTATUS, "
           "EGROWSTATUS) boşaltın ve AUTOSENDED = 1 yapın; entegratörde olmayan fiş için bir "
           "şey yapmayın. Sonra dosyayı silin ya da adını değiştirin; gönderim bir sonraki "
           "turda sürer.";
}

// The folder a journal file lies in.
std::filesystem::path JournalFolder(const std::filesystem::path& File) {
    return File.parent_path().empty() ? "." : File.parent_path();
}

std::filesystem::path AsideFileOf(const std::filesystem::path& File) {
    return File.empty() ? File : std::filesystem::path(File.string() + ".unreadable");
}

// The hold of lines kept aside: whatever is there, even what cannot be looked at, holds; only its absence
// lets the sending go on. Empty when nothing is there.
std::string AsideHold(const std::filesystem::path& File) {
    if (File.empty()) {
        return {};
    }
    std::error_code ec;
    const std::filesystem::path aside = AsideFileOf(File);
    if (std::filesystem::symlink_status(aside, ec).type() != std::filesystem::file_type::not_found) {
        return HoldText(aside);
    }
    return {};
}

// Why the journal's folder cannot be seen (a root folder missing, or not mounted), or empty when it is there.
std::string UnseenFolderText(const std::filesystem::path& File) {
    const std::filesystem::path folder = JournalFolder(File);
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(folder, ec);
    if (!ec && std::filesystem::is_directory(status)) {
        return {};
    }
    return "Saklanan cevaplar dosyasının klasörü bulunamıyor: '" + folder.string() + "' (" +
           (ec ? ec.message() : std::string("bir klasör değil")) + "); '" + File.string() + "' okunamıyor. " +
           kUnseenText;
}

// ---- a kept write-back as the operator reads it

constexpr std::size_t kShownValueBytes = 300;

// A value as SQL would write it, on one line, cut short when long (at a whole character).
std::string ShownSqlValue(const Variant& value) {
    switch (value.Type()) {
        case VarType::Empty:
        case VarType::Null:
            return "NULL";
        case VarType::Boolean:
            return value.GetBoolean() ? "1" : "0";
        case VarType::Integer:
            return std::to_string(value.GetInteger());
        case VarType::Float:
            return value.AsString();
        case VarType::DateTime:
        case VarType::String:
            break;
    }
    std::string text = value.AsString();
    bool cut = false;
    if (text.size() > kShownValueBytes) {
        std::size_t end = kShownValueBytes;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            --end;
        }
        text.resize(end);
        cut = true;
    }
    std::string shown = "'";
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            shown += ' ';
        } else {
            shown += c == '\'' ? std::string("''") : std::string(1, c);
        }
    }
    return shown + (cut ? "...'" : "'");
}

// The statement's text with each :NAME replaced by its value and its white space run together.
std::string WithValues(const PendingWriteBack& Statement) {
    std::string out;
    bool quoted = false;
    for (std::size_t i = 0; i < Statement.Sql.size(); ++i) {
        const char c = Statement.Sql[i];
        if (c == '\'') {
            quoted = !quoted;
        }
        if (!quoted && std::isspace(static_cast<unsigned char>(c)) != 0) {
            if (!out.empty() && out.back() != ' ') {
                out += ' ';
            }
            continue;
        }
        if (!quoted && c == ':' && i + 1 < Statement.Sql.size() && IsSqlNameChar(Statement.Sql[i + 1])) {
            std::size_t end = i + 1;
            while (end < Statement.Sql.size() && IsSqlNameChar(Statement.Sql[end])) {
                ++end;
            }
            const std::string name = platform::host::AsciiLower(Statement.Sql.substr(i + 1, end - i - 1));
            const auto param =
                std::find_if(Statement.Params.begin(), Statement.Params.end(),
                             [&](const auto& p) { return platform::host::AsciiLower(p.first) == name; });
            if (param != Statement.Params.end()) {
                out += ShownSqlValue(param->second);
                i = end - 1;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// "<TABLE>: <column = value, ...>" for an UPDATE, otherwise the statement with its values.
std::string ShownStatement(const PendingWriteBack& Statement, std::string* Table) {
    const std::string text = WithValues(Statement);
    const std::string upper = platform::host::AsciiUpper(text);
    const std::size_t set = upper.find(" SET ");
    const std::size_t where = upper.find(" WHERE ", set == std::string::npos ? 0 : set);
    if (upper.rfind("UPDATE ", 0) != 0 || set == std::string::npos || where == std::string::npos) {
        return text;
    }
    const std::string table = text.substr(7, set - 7);
    if (Table != nullptr && Table->empty()) {
        *Table = table;
    }
    return table + ": " + text.substr(set + 5, where - set - 5);
}

// The document a kept write-back is about and every value it writes.
std::string ShownWriteBack(const PendingWriteBack& Head, const std::vector<PendingWriteBack>& Rest) {
    std::string table;
    std::string values = ShownStatement(Head, &table);
    for (const PendingWriteBack& next : Rest) {
        values += "; " + ShownStatement(next, &table);
    }
    return (table.empty() ? std::string() : table + " ") + "RECEIPTID = " + std::to_string(Head.ReceiptID) +
           " (hesap " + Head.Account + "), yazılacak değerler: " + values;
}

}  // namespace

std::string WriteBackAccount(int CompanyID, const std::string& AccountCode) {
    return std::to_string(CompanyID) + "/" + AccountCode;
}

bool IsTransientDatabaseFailure(const platform::db::Connection& Db, const std::exception& Error) {
    return !Db.Connected() || platform::db::IsUnavailableFailure(Db, Error);
}

std::string DatabaseIdentity(bool Sqlite, const std::string& FileOrServer, const std::string& DatabaseName) {
    if (Sqlite) {
        std::error_code ec;
        const std::filesystem::path absolute = std::filesystem::weakly_canonical(FileOrServer, ec);
        return "SQLite:" + (ec ? FileOrServer : absolute.string());
    }
    return "ODBC:" + platform::host::AsciiLower(FileOrServer) + "/" + DatabaseName;
}

void WriteBackJournal::SetFile(const std::filesystem::path& File) {
    // A journal refused earlier, or one whose folder was missing, is judged again: it may have been put right
    // meanwhile.
    if (File == file_ && refused_.empty() && unseen_.empty()) {
        return;
    }
    const std::string unseenBefore = File == file_ ? unseen_ : std::string();
    file_ = File;
    TakeOver(unseenBefore);
}

void WriteBackJournal::TakeOver(const std::string& UnseenBefore) {
    out_.Close();
    refused_.clear();
    unseen_.clear();
    lines_ = 0;
    folderSeen_.reset();
    fileSeen_.reset();
    if (file_.empty()) {
        return;
    }
    // A journal in a folder that is not there is not seen; an empty one made in its place would hide it.
    unseen_ = UnseenFolderText(file_);
    if (!unseen_.empty()) {
        // Said once; while it lasts, every tick's hold says it again.
        if (unseen_ != UnseenBefore) {
            Log(unseen_, 1);
        }
        return;
    }
    folderSeen_ = platform::host::PathIdentity(JournalFolder(file_));
    Load();
}

void WriteBackJournal::LookAgain() {
    if (!unseen_.empty()) {
        const std::filesystem::path file = file_;
        SetFile(file);
        return;
    }
    // An empty mount point looks like an empty root until the share is mounted over it; what was kept on the
    // share is read before anything is sent, and what this process keeps goes there with it.
    if (OnDisk() && Moved()) {
        Log("'" + file_.string() + kMovedText, 2);
        TakeOver({});
    }
}

bool WriteBackJournal::Moved() const {
    return !platform::host::SameFile(platform::host::PathIdentity(JournalFolder(file_)), folderSeen_) ||
           !StillOurs();
}

bool WriteBackJournal::StillOurs() const {
    return platform::host::SameFile(platform::host::PathIdentity(file_), fileSeen_);
}

void WriteBackJournal::Refuse(const std::string& Reason) {
    // Left as it is: nothing is written over, or added to, what could not be read.
    out_.Close();
    refused_ = Reason;
    Log(Reason + " " + kRefusedText, 1);
}

bool WriteBackJournal::OnDisk() const {
    return !file_.empty() && refused_.empty() && unseen_.empty();
}

void WriteBackJournal::Load() {
    std::vector<Entry> stored;
    // A link, a folder, device or named pipe, another user's file, another name of a file or a file far
    // larger than any journal is no journal of ours: judged by the file opened, it is not followed, read or
    // written (appending would refuse it too).
    platform::host::OwnFileContent read =
        platform::host::ReadOwnFile(file_, MaxWriteBackJournalBytes, platform::host::FileRights::Own);
    if (read.OpenError != ENOENT) {
        if (const std::string refusal =
                OwnFileRefusal(file_.string(), kJournalWhat, MaxWriteBackJournalBytes, read);
            !refusal.empty()) {
            Refuse(refusal);
            return;
        }
        const std::string text = std::move(read.Bytes);
        fileSeen_ = read.Identity;
        std::string unreadable;
        std::size_t setAside = 0;
        // The open write-backs an earlier program kept, by their number: they do not say what their row must
        // show, so no replay of them could tell whether it took them.
        std::map<std::uint64_t, std::string> older;
        ForEachLine(text, [&](const std::string& line) {
            try {
                JournalLine parsed = ParseLine(Unsealed(line));
                nextId_ = std::max(nextId_, parsed.Id + 1);
                if (parsed.Kind == 'D') {
                    std::erase_if(stored, [&](const Entry& e) { return e.Id == parsed.Id; });
                    older.erase(parsed.Id);
                } else if (parsed.Kind == 'U' || parsed.Kind == 'W') {
                    older[parsed.Id] = line;
                } else if (parsed.Kind == 'R') {
                    for (Entry& e : stored) {
                        if (e.Id == parsed.Id) {
                            e.Refusal = parsed.Refusal;
                        }
                    }
                } else {
                    if (parsed.Id == 0) {
                        parsed.Id = nextId_++;
                    }
                    stored.push_back(Entry{parsed.Id,
                                           parsed.Kind == 'S',
                                           std::move(parsed.Statement),
                                           std::move(parsed.Rest),
                                           std::move(parsed.Proof),
                                           {}});
                }
            } catch (const std::exception&) {
                unreadable += line + "\n";
                ++setAside;
            }
        });
        for (const auto& [id, line] : older) {
            unreadable += line + "\n";
        }
        if (!unreadable.empty()) {
            const std::filesystem::path aside = AsideFile();
            try {
                platform::host::AppendFile kept;
                kept.Open(aside);
                kept.Append(unreadable, true);
                const std::string unread = setAside == 0 ? std::string()
                                                         : "okunamayan ya da sağlama toplamı tutmayan " +
                                                               std::to_string(setAside) + " satırı";
                const std::string earlier = older.empty() ? std::string()
                                                          : std::string(unread.empty() ? "" : " ve ") +
                                                                kOlderLinesText +
                                                                std::to_string(older.size()) + " satırı";
                Log("'" + file_.string() + "' dosyasının " + unread + earlier + " yürütülmedi; '" +
                        aside.string() + "' dosyasına ayrıldı. " + HoldText(aside),
                    1);
            } catch (const std::exception& e) {
                // The journal itself is left untouched, so nothing of it is lost.
                Refuse("'" + file_.string() + "' okunamayan satırları ayrılamadı: " + e.what());
                return;
            }
        }
    }
    for (Entry& entry : stored) {
        if (entry.Sending) {
            // The process ended while this document was on its way: its outcome is unknown.
            Log("RECEIPTID = " + std::to_string(entry.Statement.ReceiptID) + " (" + entry.Statement.Account +
                    ") olan fiş gönderilirken hizmet durdu; cevabı bilinmiyor, tekrar gönderilmeyecek.",
                2);
            entry.Sending = false;
        }
    }
    if (!stored.empty()) {
        Log(std::to_string(stored.size()) + " saklanan cevap yazılmayı bekliyor: '" + file_.string() + "'",
            2);
    }
    // What this process kept before (in memory, or in another file) is numbered after the file's own, so
    // that no record that drops one of them drops another.
    for (Entry& entry : entries_) {
        entry.Id = nextId_++;
    }
    for (Entry& entry : sending_) {
        entry.Id = nextId_++;
    }
    stored.insert(stored.end(), std::make_move_iterator(entries_.begin()),
                  std::make_move_iterator(entries_.end()));
    entries_ = std::move(stored);
    Rewrite();
}

void WriteBackJournal::SetDatabase(const std::string& Identity) {
    database_ = Identity;
    bool adopted = false;
    std::map<std::string, std::size_t> foreign;
    for (Entry& entry : entries_) {
        if (entry.Statement.Database.empty()) {
            entry.Statement.Database = Identity;
            adopted = true;
        } else if (entry.Statement.Database != Identity) {
            ++foreign[entry.Statement.Database];
        }
    }
    if (adopted && OnDisk()) {
        Rewrite();
    }
    for (const auto& [other, count] : foreign) {
        if (reportedDatabases_.insert(other).second) {
            Log(std::to_string(count) + " saklanan cevap başka bir veritabanına ait (" + other +
                    "); bu veritabanına (" + Identity + ") yazılmayacak, kendi veritabanını bekliyor.",
                2);
        }
    }
}

std::size_t WriteBackJournal::Count() const {
    std::size_t count = 0;
    for (const Entry& entry : entries_) {
        count += 1 + entry.Rest.size();
    }
    return count;
}

std::filesystem::path WriteBackJournal::AsideFile() const {
    return AsideFileOf(file_);
}

std::string WriteBackJournal::HeldOnDisk(const std::filesystem::path& File) {
    const std::string unseen = UnseenFolderText(File);
    return unseen.empty() ? AsideHold(File) : unseen;
}

std::string WriteBackJournal::SendingHeld() const {
    if (!refused_.empty()) {
        return refused_ + " " + kRefusedText;
    }
    if (!unseen_.empty()) {
        return unseen_;
    }
    const std::string held = AsideHold(file_);
    const std::string refused = RefusedText();
    return held.empty() ? refused : refused.empty() ? held : held + " " + refused;
}

// The kept write-backs of the database in use that it refused: each one's document, the values it writes
// and the database's own error, and what to mend.
std::string WriteBackJournal::RefusedText() const {
    constexpr std::size_t kShown = 5;
    std::string text;
    std::size_t count = 0;
    for (const Entry& entry : entries_) {
        if (!Mine(entry) || entry.Refusal.empty()) {
            continue;
        }
        if (++count <= kShown) {
            text += (count == 1 ? "" : " ") + std::to_string(count) + ") " +
                    ShownWriteBack(entry.Statement, entry.Rest) + "; veritabanının hatası: \"" +
                    entry.Refusal + "\".";
        }
    }
    if (count == 0) {
        return {};
    }
    if (count > kShown) {
        text += " (ve " + std::to_string(count - kShown) + " cevap daha)";
    }
    return "Veritabanı " + std::to_string(count) +
           " belgenin entegratörden gelen cevabını yazmayı reddetti: " + text + " " + kRefusedWriteBackText +
           "'" + file_.string() + "'.";
}

bool WriteBackJournal::Mine(const Entry& E) const {
    return E.Statement.Database == database_;
}

std::optional<std::int64_t> WriteBackJournal::Write(platform::db::Connection& Db,
                                                    PendingWriteBack Statement) {
    // Kept or written, the answer outlives a power cut from here on; so must the document's file. Its folder
    // waits for the tick's end: the row and the send's record hold the UUID it is built again with.
    foundation::FlushDeferredFiles(platform::host::DeferredFolders::Later);
    Statement.Database = database_;
    const bool inUnit = unit_ && unit_->Db == &Db && IsSending(Statement.Account, Statement.ReceiptID);
    // A document's write-back without a record of its send: no request left (its record could not be kept,
    // or the document was never handed over), so what waits is only its state.
    const bool sent = !(unit_ && unit_->Db == &Db && !inUnit);
    if (inUnit && !unit_->Failed && HasPending(Statement.Account)) {
        unit_->Written.push_back(std::move(Statement));
        FailUnit("önceki cevaplar bekliyor");
        return std::nullopt;
    }
    if (inUnit && unit_->Failed) {
        // The rest of a write-back that could not go in goes with it, all of it or none.
        unit_->Written.push_back(std::move(Statement));
        return std::nullopt;
    }
    if (HasPending(Statement.Account)) {
        Keep(std::move(Statement), "önceki cevaplar bekliyor", {}, sent);
        return std::nullopt;
    }
    try {
        if (inUnit && !unit_->Active) {
            Db.BeginWrites();
            unit_->Active = true;
        }
        const std::int64_t rows = Execute(Db, Statement);
        // Replaced while the statement ran: the rows may have gone into the old file.
        if (!Db.Connected()) {
            if (inUnit) {
                unit_->Written.push_back(std::move(Statement));
                FailUnit("veritabanı bağlantısı kayboldu");
            } else {
                Keep(std::move(Statement), "veritabanı bağlantısı kayboldu", {}, sent);
            }
            return std::nullopt;
        }
        if (inUnit) {
            unit_->Written.push_back(std::move(Statement));
        }
        return rows;
    } catch (const std::exception& e) {
        const bool passing = IsTransientDatabaseFailure(Db, e);
        if (inUnit) {
            // A document's write-back is never cut: what went in before is rolled back, and all of it is
            // kept, refused or not.
            unit_->Written.push_back(std::move(Statement));
            FailUnit(e.what(), !passing);
            return std::nullopt;
        }
        if (!passing) {
            throw;
        }
        Keep(std::move(Statement), e.what(), {}, sent);
        return std::nullopt;
    }
}

void WriteBackJournal::BeginDocument(platform::db::Connection& Db) {
    EndDocument();
    unit_ = Unit{&Db, false, false, false, {}, {}};
}

bool WriteBackJournal::EndDocument(const RowReadBack* ReadBack) {
    if (!unit_) {
        return true;
    }
    if (unit_->Active && ReadBack != nullptr) {
        ReadBackRow(*ReadBack);
    }
    if (unit_->Active) {
        try {
            unit_->Db->CommitWrites();
            unit_->Active = false;
        } catch (const std::exception& e) {
            FailUnit(e.what(), !IsTransientDatabaseFailure(*unit_->Db, e));
        }
    }
    const bool committed = !unit_->Failed;
    KeepFailedUnit(ReadBack);
    unit_.reset();
    return committed;
}

// The document's transaction failed: none of its statements is in the database. They, and the rest of the
// document's write-back that follows, are kept together when the document ends; until then the send's
// record on disk stands for them.
void WriteBackJournal::FailUnit(const std::string& Reason, bool Refused) {
    if (unit_->Active) {
        unit_->Db->RollbackWrites();
        unit_->Active = false;
    }
    unit_->Failed = true;
    unit_->Refused = Refused;
    unit_->Reason = Reason;
}

// The failed write-back as one entry, in its order: one line, executed all or not at all.
void WriteBackJournal::KeepFailedUnit(const RowReadBack* Proof) {
    if (!unit_->Failed || unit_->Written.empty()) {
        return;
    }
    std::vector<PendingWriteBack> written = std::move(unit_->Written);
    unit_->Written.clear();
    PendingWriteBack head = std::move(written.front());
    written.erase(written.begin());
    const bool sent = IsSending(head.Account, head.ReceiptID);
    Keep(std::move(head), unit_->Reason, std::move(written), sent,
         Proof != nullptr ? std::optional<RowReadBack>(*Proof) : std::nullopt);
    if (unit_->Refused) {
        NoteRefusal(entries_.back(), unit_->Reason);
    }
}

// Said in the file too: a restart still knows that it was refused, and says so when it goes in.
void WriteBackJournal::NoteRefusal(Entry& E, const std::string& Reason) {
    if (E.Refusal == Reason) {
        return;
    }
    E.Refusal = Reason;
    if (!OnDisk()) {
        return;
    }
    try {
        AppendLine(RefusalLine(E.Id, Reason), false);
    } catch (const std::exception& e) {
        Log(std::string("Saklanan cevaplar dosyaya yazılamadı: ") + e.what(), 1);
    }
}

void WriteBackJournal::AbandonDocument(const std::string& Reason) {
    if (!unit_) {
        return;
    }
    if (!unit_->Failed) {
        try {
            FailUnit(Reason);
        } catch (const std::exception& e) {
            // The connection that would roll it back is gone, and with it what went in.
            unit_->Active = false;
            unit_->Failed = true;
            unit_->Reason = Reason + ": " + e.what();
        }
    }
    KeepFailedUnit();
    unit_.reset();
}

void WriteBackJournal::ReadBackRow(const RowReadBack& ReadBack) {
    try {
        const RowReadOut out = ReadRowOut(*unit_->Db, ReadBack);
        if (!out.Refusal.empty()) {
            FailUnit(out.Refusal, true);
        }
    } catch (const std::exception& e) {
        FailUnit(e.what(), !IsTransientDatabaseFailure(*unit_->Db, e));
    }
}

// One kept write-back, in the transaction Flush began: its statements, then its row read back as the first
// write was. Raises when it cannot go in (the transaction is then rolled back and all of it stays). False
// when its row is gone: logged as the live write-back logs it, nothing is left to write or send again.
bool WriteBackJournal::WriteKept(platform::db::Connection& Db, const Entry& E) {
    std::vector<const PendingWriteBack*> statements{&E.Statement};
    for (const PendingWriteBack& next : E.Rest) {
        statements.push_back(&next);
    }
    for (const PendingWriteBack* statement : statements) {
        const std::int64_t rows = Execute(Db, *statement);
        if (!Db.Connected()) {
            throw platform::db::DatabaseError("Connection is lost", "08S01");
        }
        if (E.Proof) {
            // The row read back below tells what went in, whatever each statement counted.
            continue;
        }
        if (rows == 0 && RowIgnoredTheUpdate(Db, statement->Sql, statement->Params)) {
            throw std::runtime_error(ChangedNoRowText("RECEIPTID = " + std::to_string(statement->ReceiptID)));
        }
        if (rows == 0) {
            Log("Saklanan cevabın satırı bulunamadı (RECEIPTID = " + std::to_string(statement->ReceiptID) +
                    "): " + statement->Sql,
                2);
        }
    }
    if (!E.Proof) {
        return true;
    }
    const RowReadOut out = ReadRowOut(Db, *E.Proof);
    if (!out.Refusal.empty()) {
        throw std::runtime_error(out.Refusal);
    }
    return !out.Gone;
}

bool WriteBackJournal::Flush(platform::db::Connection& Db, const std::string& Account) {
    if (HasPending(Account)) {
        FlushDeferredFiles();
    }
    bool changed = false;
    bool complete = true;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->Statement.Account != Account || !Mine(*it)) {
            ++it;
            continue;
        }
        // A write-back goes in whole, as one commit; cut short, all of it stays and is written again.
        bool begun = false;
        bool carried = true;
        try {
            Db.BeginWrites();
            begun = true;
            carried = WriteKept(Db, *it);
            Db.CommitWrites();
            begun = false;
        } catch (const std::exception& e) {
            if (begun) {
                Db.RollbackWrites();
            }
            // Nothing of it went in, and all of it stays, to be written before anything is sent again. One
            // the database refuses holds its sending until it goes in; the hold's line names it on every
            // tick.
            if (!IsTransientDatabaseFailure(Db, e)) {
                NoteRefusal(*it, e.what());
            }
            complete = false;
            break;
        }
        // Said only of a row read back with what it must show (or of a write-back that has nothing to show).
        if (!it->Refusal.empty() && carried) {
            Log("Veritabanının reddettiği cevap yazıldı: " + ShownWriteBack(it->Statement, it->Rest), 0);
        }
        const std::uint64_t id = it->Id;
        it = entries_.erase(it);
        Dropped(id);
        changed = true;
    }
    if (changed) {
        Sync();
    }
    return complete;
}

bool WriteBackJournal::FlushAll(platform::db::Connection& Db) {
    std::vector<std::string> accounts;
    for (const auto& entry : entries_) {
        if (Mine(entry) &&
            std::find(accounts.begin(), accounts.end(), entry.Statement.Account) == accounts.end()) {
            accounts.push_back(entry.Statement.Account);
        }
    }
    bool complete = true;
    for (const auto& account : accounts) {
        complete = Flush(Db, account) && complete;
    }
    return complete;
}

bool WriteBackJournal::HasPending(const std::string& Account) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return Mine(e) && e.Statement.Account == Account; });
}

bool WriteBackJournal::HasPending(const std::string& Account, int ReceiptID) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return Mine(e) && e.Statement.Account == Account && e.Statement.ReceiptID == ReceiptID;
    });
}

void WriteBackJournal::BeginSending(PendingWriteBack Doubt, std::optional<RowReadBack> Proof) {
    if (!refused_.empty()) {
        throw std::runtime_error(refused_);
    }
    if (const std::string held = SendingHeld(); !held.empty()) {
        throw std::runtime_error(held);
    }
    EndSending(Doubt.Account, Doubt.ReceiptID);
    Doubt.Database = database_;
    Entry entry{nextId_++, true, std::move(Doubt), {}, std::move(Proof), {}};
    if (OnDisk()) {
        Append(entry, true);
    }
    sending_.push_back(std::move(entry));
}

void WriteBackJournal::EndSending(const std::string& Account, int ReceiptID) {
    for (auto it = sending_.begin(); it != sending_.end();) {
        if (it->Statement.Account == Account && it->Statement.ReceiptID == ReceiptID) {
            const std::uint64_t id = it->Id;
            it = sending_.erase(it);
            Dropped(id);
        } else {
            ++it;
        }
    }
}

void WriteBackJournal::AbandonSending(const std::string& Account, int ReceiptID) {
    for (auto it = sending_.begin(); it != sending_.end();) {
        if (it->Statement.Account == Account && it->Statement.ReceiptID == ReceiptID) {
            // On disk it stays a send on its way, which a restart writes as this statement too.
            it->Sending = false;
            entries_.push_back(std::move(*it));
            it = sending_.erase(it);
        } else {
            ++it;
        }
    }
}

bool WriteBackJournal::IsSending(const std::string& Account, int ReceiptID) const {
    return std::any_of(sending_.begin(), sending_.end(), [&](const Entry& e) {
        return e.Statement.Account == Account && e.Statement.ReceiptID == ReceiptID;
    });
}

void WriteBackJournal::Sync() {
    if (!OnDisk()) {
        return;
    }
    try {
        if (entries_.empty() && sending_.empty()) {
            // Nothing is kept: the file goes, its last lines flushed first so that no dropped record returns.
            // Only the file this process wrote: one found at the path instead is read at the next tick.
            out_.Sync();
            out_.Close();
            lines_ = 0;
            if (StillOurs()) {
                std::error_code ec;
                std::filesystem::remove(file_, ec);
                fileSeen_.reset();
            }
            return;
        }
        out_.Sync();
    } catch (const std::exception& e) {
        Log(std::string("Saklanan cevaplar dosyaya yazılamadı: ") + e.what(), 1);
    }
}

// One line says where the answer is, once that is known: on disk, or only in memory.
void WriteBackJournal::Keep(PendingWriteBack Statement, const std::string& Reason,
                            std::vector<PendingWriteBack> Rest, bool Sent, std::optional<RowReadBack> Proof) {
    const std::string receipt = " (RECEIPTID = " + std::to_string(Statement.ReceiptID) + ") ";
    entries_.push_back(Entry{nextId_++, false, std::move(Statement), std::move(Rest), std::move(Proof), {}});
    std::string notKept = file_.empty() ? std::string("saklanan cevaplar dosyası yok") : refused_;
    if (OnDisk()) {
        try {
            Append(entries_.back(), true);
        } catch (const std::exception& e) {
            notKept = std::string("Saklanan cevaplar dosyaya yazılamadı: ") + e.what();
        }
    }
    if (notKept.empty()) {
        Log(std::string(kKeptText) + receipt + Reason + "\r\n" + file_.string(), 2);
    } else {
        Log(std::string(Sent ? kNotKeptText : kNotSentNotKeptText) + receipt + Reason + "\r\n" + notKept, 1);
    }
}

void WriteBackJournal::Append(const Entry& E, bool Durable) {
    AppendLine(LineOf(E.Sending ? 'S' : 'K', E.Id, E.Statement, E.Rest, E.Proof), Durable);
}

void WriteBackJournal::AppendLine(const std::string& Line, bool Durable) {
    if (lines_ >= kRewriteAfterLines) {
        Rewrite();
    }
    if (!out_.IsOpen()) {
        if (!StillOurs()) {
            throw std::runtime_error("'" + file_.string() + kMovedText);
        }
        out_.Open(file_);
        fileSeen_ = out_.Identity();
    }
    out_.Append(Line, Durable);
    ++lines_;
}

void WriteBackJournal::Dropped(std::uint64_t Id) {
    if (!OnDisk() || !out_.IsOpen()) {
        return;
    }
    try {
        // Not flushed by itself: the next durable line or Sync carries it to the disk. Lost in a crash, the
        // record it drops is written once more, which changes no row whose outcome was written.
        out_.Append(Sealed("D\t" + std::to_string(Id)), false);
        ++lines_;
    } catch (const std::exception& e) {
        Log(std::string("Saklanan cevaplar dosyaya yazılamadı: ") + e.what(), 1);
    }
}

// The file anew with what is kept now, replaced whole; removed when nothing is kept.
void WriteBackJournal::Rewrite() {
    out_.Close();
    lines_ = 0;
    // A file found at the path that this process did not read or write is neither removed nor replaced:
    // nothing is added to it either (Append) until the next tick has read it.
    if (!OnDisk() || !StillOurs()) {
        return;
    }
    try {
        if (entries_.empty() && sending_.empty()) {
            std::error_code ec;
            std::filesystem::remove(file_, ec);
            fileSeen_.reset();
            return;
        }
        std::string text;
        for (const Entry& entry : entries_) {
            text += LineOf('K', entry.Id, entry.Statement, entry.Rest, entry.Proof);
            if (!entry.Refusal.empty()) {
                text += RefusalLine(entry.Id, entry.Refusal);
            }
        }
        for (const Entry& entry : sending_) {
            text += LineOf('S', entry.Id, entry.Statement, {}, entry.Proof);
        }
        platform::host::ReplaceFileAtomically(file_, text, 0600);
        fileSeen_ = platform::host::PathIdentity(file_);
        lines_ = entries_.size() + sending_.size();
    } catch (const std::exception& e) {
        Log(std::string("Saklanan cevaplar dosyaya yazılamadı: ") + e.what(), 1);
    }
}

std::string WriteBackJournal::Serialize(const std::vector<PendingWriteBack>& Entries) {
    std::string text;
    std::uint64_t id = 0;
    for (const auto& entry : Entries) {
        text += LineOf('K', ++id, entry);
    }
    return text;
}

std::vector<PendingWriteBack> WriteBackJournal::Parse(const std::string& Text) {
    std::vector<std::pair<std::uint64_t, PendingWriteBack>> live;
    ForEachLine(Text, [&](const std::string& line) {
        JournalLine parsed = ParseLine(Unsealed(line));
        if (parsed.Kind == 'D') {
            std::erase_if(live, [&](const auto& e) { return e.first == parsed.Id; });
        } else if (parsed.Kind != 'R') {
            live.emplace_back(parsed.Id, std::move(parsed.Statement));
            for (PendingWriteBack& next : parsed.Rest) {
                live.emplace_back(parsed.Id, std::move(next));
            }
        }
    });
    std::vector<PendingWriteBack> entries;
    for (auto& [id, entry] : live) {
        entries.push_back(std::move(entry));
    }
    return entries;
}

platform::host::ReplaceOptions DeferredFileOptions() {
    platform::host::ReplaceOptions options;
    options.Flush = platform::host::FileFlush::Deferred;
    options.CreateFolders = true;
    return options;
}

void FlushDeferredFiles(platform::host::DeferredFolders Folders) {
    for (const auto& failure : platform::host::FlushDeferredFiles(Folders)) {
        Log("Belge dosyası diske yazılamadı: '" + failure.File.string() + "' " + failure.Error.message(), 1);
    }
}

WriteBackJournal& PendingWriteBacks() {
    static WriteBackJournal journal;
    return journal;
}

}  // namespace morvant::foundation
