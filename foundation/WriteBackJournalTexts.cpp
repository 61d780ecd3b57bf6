/*
 * Builds the texts an operator reads about the write-back journal. It holds the fixed sentences
 * and assembles the longer messages from a journal file and from kept write-backs. For a file of
 * lines kept aside, AsideHold checks that something is there and AsideHoldText reads it.
 * AsideLinesListed then decodes each line through LooseStatements and KindAndUuid, or through the
 * row proof the line carries, to name its kind, receipt and UUID, and pairs it with a later "D"
 * line that closes it. ShownWriteBack shows each statement through ShownStatement, WithValues and
 * ShownSqlValue, with every ":NAME" replaced by its value.
 */
#include "foundation/WriteBackJournalTexts.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <exception>
#include <map>
#include <system_error>
#include <utility>

#include "foundation/OwnFileText.h"
#include "foundation/WriteBackJournalLines.h"
#include "foundation/uUtility_eBelge.h"
#include "platform/db/Variant.h"
#include "platform/host/CaseFold.h"
#include "platform/host/OwnFile.h"

namespace morvant::foundation {

const char* const kJournalKeptText =
    "Entegratörün cevabı veritabanına yazılamadı; dosyaya saklandı, hesap yeniden göndermeden önce "
    "yazılacak.";
const char* const kJournalNotKeptText =
    "Entegratörün cevabı veritabanına yazılamadı ve dosyaya saklanamadı; yalnızca bellekte tutuluyor: hizmet "
    "çalıştıkça hesap yeniden göndermeden önce yazılacak, hizmet bundan önce durursa cevap kaybolur.";
// A document that did not go out: what is kept is its state, not an integrator's acceptance.
const char* const kJournalNotSentNotKeptText =
    "Gönderilmeyen belgenin durumu veritabanına yazılamadı ve dosyaya saklanamadı; yalnızca bellekte "
    "tutuluyor ve hesap yeniden göndermeden önce yazılacak. Belge entegratöre gitmedi; hizmet bundan önce "
    "durursa bir sonraki gönderimde yeniden ele alınır.";
const char* const kJournalMovedText =
    "' hizmetin okuduğu ya da yazdığı dosya değil artık (klasöre bir paylaşım bağlanmış, klasör "
    "değiştirilmiş ya da dosya değiştirilmiş); gönderimden önce yeniden okunuyor.";
const char* const kJournalWhat = "saklanan cevaplar dosyası";
const char* const kRefusedWriteBackText =
    "Bu cevaplar saklanan cevaplar dosyasında bütün olarak duruyor, hiçbiri yarım yazılmadı; her turda "
    "gönderimden önce yeniden yazılmaya çalışılıyor ve yazılana kadar hiçbir belge gönderilmeyecek, hiçbir "
    "entegratöre bağlanılmayacak. Veritabanının hatasının nedenini giderin (sütunu "
    "genişletin; tetikleyiciyi, kısıtı ya da kullanıcının yetkisini düzeltin); cevap "
    "yazılınca gönderim kendiliğinden sürer. Dosyayı silmeyin ve değiştirmeyin: ";
const char* const kJournalOlderLinesText =
    "önceki sürümün yazdığı, satırın yazıldıktan sonra taşıması gereken UUID'yi söylemeyen ";
const char* const kJournalRefusedText =
    "Gönderimlerin kaydı tutulamayacağı için dosya düzeltilene kadar hiçbir belge gönderilmeyecek; "
    "düzeltildikten sonra hizmeti yeniden başlatın.";

namespace {

using platform::db::Variant;
using platform::db::VarType;

// Appended in UnseenJournalFolderText after the missing folder and the unreadable file are named.
constexpr const char* kUnseenText =
    "Oradaki saklanan cevaplar ve gönderim kayıtları görülmeden hiçbir belge gönderilmeyecek ve hiçbir "
    "entegratöre bağlanılmayacak. Klasörü yerine getirin (ya da bağlayın) veya SYSTEM.INI'nin [DataBase] "
    "ServerPrgPath değerini düzeltin; klasör bulununca gönderim bir sonraki turda kendiliğinden sürer.";

// ---- lines kept aside, read without trust

// A statement of a line kept aside as far as its fields decode: its text and its text values.
struct LooseStatement {
    // The decoded statement text, as found in field 5 or after a kJournalNextStatement marker.
    std::string Sql;
    // Pairs of lowercased parameter name and decoded value; a value whose field does not start
    // with 'S' is kept as an empty string.
    std::vector<std::pair<std::string, std::string>> Params;
};

// Field 5 holds the first statement; from field 6 on, fields come in name/value pairs, a
// kJournalNextStatement pair starts a new statement, and kJournalRowProof ends them all. A
// trailing odd field is skipped by the i + 1 bound. Callers pass at least six fields.
std::vector<LooseStatement> LooseStatements(const std::vector<std::string>& Fields) {
    std::vector<LooseStatement> statements;
    // A field that fails to decode stops the walk; if field 5 itself fails, the result is empty.
    try {
        statements.push_back({DecodeJournalField(Fields[5]), {}});
        for (std::size_t i = 6; i + 1 < Fields.size(); i += 2) {
            if (Fields[i] == kJournalRowProof) {
                break;
            }
            if (Fields[i] == kJournalNextStatement) {
                statements.push_back({DecodeJournalField(Fields[i + 1]), {}});
                continue;
            }
            const std::string& value = Fields[i + 1];
            // back() always has an element, since the first statement is pushed before the loop.
            statements.back().Params.emplace_back(
                platform::host::AsciiLower(DecodeJournalField(Fields[i])),
                !value.empty() && value[0] == 'S' ? DecodeJournalField(value.substr(1)) : std::string());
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
            // A match preceded by a name character is part of a longer column name, so the search
            // goes on past it.
            while (at != std::string::npos && at > 0 && IsSqlNameChar(sql[at - 1])) {
                at = sql.find(assigned, at + 1);
            }
            if (at == std::string::npos) {
                continue;
            }
            // The parameter name runs until the first character that cannot be part of an SQL
            // name.
            std::size_t end = at + assigned.size();
            while (end < sql.size() && IsSqlNameChar(sql[end])) {
                ++end;
            }
            // Lowercased so that it compares with the lowercased Params names.
            const std::string param =
                platform::host::AsciiLower(sql.substr(at + assigned.size(), end - at - assigned.size()));
            std::string uuid;
            for (const auto& [name, value] : statement.Params) {
                if (name == param) {
                    uuid = value;
                }
            }
            // DocumentTypeCaptions is read with the same index k as DocumentFields, so the two
            // lists are taken as parallel. The UUID may still be empty when no pair carries the
            // parameter.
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
    // One S, U, W or K line: its 1-based line number, record letter, id, receipt, kind and UUID.
    struct Listed {
        std::size_t Line = 0;
        std::string Record;
        std::string Id;
        std::string Receipt;
        std::string Kind;
        std::string Uuid;
    };
    std::vector<Listed> listed;
    // Line numbers of "D" lines for each id, in reading order, so each vector is ascending.
    std::map<std::string, std::vector<std::size_t>> closers;
    std::size_t number = 0;
    // The number counts every line the walk yields, so it matches the line numbers the operator
    // sees in the file.
    ForEachJournalLine(Text, [&](const std::string& line) {
        ++number;
        const std::vector<std::string> fields = SplitJournalFields(line);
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
        const auto proof = std::find(fields.begin() + 6, fields.end(), std::string(kJournalRowProof));
        // A proof is parsed only when the marker is followed by at least kJournalRowProofFields
        // fields. Without a marker, proof equals end and the difference is 0.
        if (fields.end() - proof > static_cast<std::ptrdiff_t>(kJournalRowProofFields)) {
            try {
                // A parsed proof overrides the statements' UUID. Its table and column fill the
                // kind only when the statements named none.
                const RowReadBack shown = ParseRowProof(fields, proof - fields.begin() + 1, 0);
                if (kind.empty()) {
                    kind = shown.Table + "." + shown.GuidColumn;
                }
                uuid = shown.Uuid;
            } catch (const std::exception&) {
                // What the statements tell is all that can be told.
            }
        }
        listed.push_back({number, fields[0], fields[1], ReceiptNamedInLine(line), kind, uuid});
    });
    constexpr std::size_t kListed = 30;
    std::string text;
    std::size_t open = 0;
    for (const Listed& l : listed) {
        std::size_t closedAt = 0;
        // A line is closed by the first "D" of its id that comes after it; a "D" written before
        // the line does not close it.
        for (const std::size_t at : closers[l.Id]) {
            if (at > l.Line && closedAt == 0) {
                closedAt = at;
            }
        }
        open += closedAt == 0 ? 1 : 0;
        // Every listed line counts toward the open total, but only the first 30 are described.
        // With 32 lines, the last 2 appear only as the "(ve 2 satır daha)" tail.
        if (&l - listed.data() >= static_cast<std::ptrdiff_t>(kListed)) {
            continue;
        }
        // U and K lines share the third caption.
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
    // Nothing to list gives an empty string, so the caller appends nothing.
    if (listed.empty()) {
        return {};
    }
    if (listed.size() > kListed) {
        text += "; (ve " + std::to_string(listed.size() - kListed) + " satır daha)";
    }
    // The leading space lets the result follow a sentence directly. The open count covers all
    // lines, not only the ones described.
    return " Denetlenecek açık satır: " + std::to_string(open) + " / " + std::to_string(listed.size()) +
           ". " + text + ".";
}

// ---- a kept write-back as the operator reads it

constexpr std::size_t kShownValueBytes = 300;

// A value as SQL would write it, on one line, cut short when long (at a whole character).
std::string ShownSqlValue(const Variant& value) {
    // Empty and Null show as NULL, Boolean as 1 or 0, and numbers unquoted. DateTime and String
    // fall through to the quoted form below.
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
        // Steps back over UTF-8 continuation bytes (10xxxxxx) so the cut never splits a character.
        // If bytes 299 and 300 form one two-byte letter, end becomes 299.
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            --end;
        }
        text.resize(end);
        cut = true;
    }
    std::string shown = "'";
    for (const char c : text) {
        // Control bytes and DEL become spaces to keep the value on one line; quotes are doubled as
        // in an SQL literal.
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
            // A doubled quote toggles twice, so the state stays right across an escaped quote.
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
            // A name with no parameter is left as it was written, colon included.
            if (param != Statement.Params.end()) {
                out += ShownSqlValue(param->second);
                // The loop's ++i then lands on the first character after the name.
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
    // The table sits between the 7 characters of "UPDATE " and " SET ".
    const std::string table = text.substr(7, set - 7);
    if (Table != nullptr && Table->empty()) {
        *Table = table;
    }
    return table + ": " + text.substr(set + 5, where - set - 5);
}

}  // namespace

// Reads the file only when it is the program's own, bounded by MaxWriteBackJournalBytes. It lists
// its lines, counts them, and gathers up to 20 distinct receipts in the order they first appear,
// then builds the full hold message with the steps to take.
std::string AsideHoldText(const std::filesystem::path& aside) {
    // Stays in the message whenever the lines cannot be counted: a file not read, a failed read,
    // or an exception while walking.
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
        // The reason is named and nothing of the content is listed or counted.
        listed = " Dosya okunmadı: " + ForeignFileReason(aside, read.Foreign) + ".";
    } else if (read.Read()) {
        try {
            std::size_t count = 0;
            // The bytes are not used through read again, so they are moved rather than copied.
            const std::string text = std::move(read.Bytes);
            listed = AsideLinesListed(text);
            ForEachJournalLine(text, [&](const std::string& line) {
                ++count;
                const std::string receipt = ReceiptNamedInLine(line);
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

// symlink_status does not follow a link, so a link, even a dangling one, counts as present. A
// status error other than not-found gives a type other than not_found and holds too.
std::string AsideHold(const std::filesystem::path& Aside) {
    if (Aside.empty()) {
        return {};
    }
    std::error_code ec;
    if (std::filesystem::symlink_status(Aside, ec).type() != std::filesystem::file_type::not_found) {
        return AsideHoldText(Aside);
    }
    return {};
}

// status follows links; only a successful call reporting a directory gives the empty string. An
// existing regular file gets the "bir klasör değil" reason, and any error gets its message.
std::string UnseenJournalFolderText(const std::filesystem::path& Folder, const std::filesystem::path& File) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(Folder, ec);
    if (!ec && std::filesystem::is_directory(status)) {
        return {};
    }
    return "Saklanan cevaplar dosyasının klasörü bulunamıyor: '" + Folder.string() + "' (" +
           (ec ? ec.message() : std::string("bir klasör değil")) + "); '" + File.string() + "' okunamıyor. " +
           kUnseenText;
}

// Head and then each of Rest are shown, joined by "; ". The table comes from the first UPDATE
// among them, because ShownStatement fills it only while it is empty. The receipt and account come
// from Head alone.
std::string ShownWriteBack(const PendingWriteBack& Head, const std::vector<PendingWriteBack>& Rest) {
    std::string table;
    std::string values = ShownStatement(Head, &table);
    for (const PendingWriteBack& next : Rest) {
        values += "; " + ShownStatement(next, &table);
    }
    return (table.empty() ? std::string() : table + " ") + "RECEIPTID = " + std::to_string(Head.ReceiptID) +
           " (hesap " + Head.Account + "), yazılacak değerler: " + values;
}

}  // namespace morvant::foundation
