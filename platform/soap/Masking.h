#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvant::platform::xml {
class Document;
}

// Masking of secrets in saved requests and answers: what an operator may read.
namespace morvant::platform::soap {

class KnownSecrets;

inline constexpr std::string_view MaskedSecret = "********";

// Whether an element or attribute of that local name carries a secret: a password, ticket, token or session
// id. Compared without case, '_' and '-'; the name equals or ends in password, passwd, sifre, parola, ticket,
// token, sessionid, or is a ticket or token result (GetFormsAuthenticationTicketResult, AuthToken,
// accessToken, SESSION_ID, DefterPassword, wsse:BinarySecurityToken ...).
bool NamesSecret(std::string_view localName);

// The bytes with every secret replaced by MaskedSecret and everything else left byte for byte as it was.
// The bytes are parsed as XML (no network, no DTD, no entities; in the encoding xml::DetectEncoding decides
// from them and the HTTP header's charset, as the answer's reader does): the text and CDATA content of each
// element that NamesSecret, the value of each such attribute, and every text, CDATA, attribute, comment or
// instruction that holds one of the known secrets (empty ones ignored) are masked, as is each piece of text
// and CDATA that comments, child elements or section ends split a known secret into. Bytes that are not XML
// are masked as far as their markup can be followed, as are bytes the parser refuses for a shape it would
// take more than linear time over (see xml::RefuseCostlyShape). Last, every spelling of a known secret still
// left anywhere in the bytes (a name, a namespace, a stretch the parser passed over) is replaced: in any
// letter case, in UTF-8 or the Turkish code page, with character references or entities in any mix, or in
// UTF-16 (see KnownSecrets); so is every other spelling of a value masked for its name (a log-in answer's new
// ticket, repeated in a comment after the root element, is known to the client only once the answer is read).
// Bytes in an encoding the masking does not read (UTF-32, EBCDIC, another code page), or that are no text in
// the encoding they are read in, are not kept as they came: they are converted to UTF-8 and masked so, or
// replaced by a note (see Utf8ForMasking). So are bytes that hold a known secret where they are read in
// another encoding they may be in (see ReadingsHoldingSecrets): masked as they read here, it would keep all
// but a letter or two.
std::string MaskSecrets(std::string_view bytes, const std::vector<std::string>& knownSecrets = {},
                        std::string_view charset = {});

// Who wrote the bytes: a peer, or the program itself (its requests and notes, UTF-8 it wrote), whose text
// hides no other encoding and is not looked through for one.
enum class Writer { Peer, Program };

// The same with the table of the known secrets built beforehand, as a client that saves many files keeps it.
std::string MaskKnownSecrets(std::string_view bytes, const KnownSecrets& secrets,
                             std::string_view charset = {}, Writer writer = Writer::Peer);

// The texts of an answer parsed from the bytes (text, CDATA, attribute values, comments, instructions), each
// masked whole where it reads as a known secret in another encoding the bytes may be in (see
// ReadingsHoldingSecrets): what the client reads of an answer goes on into log lines and status columns,
// where a secret is looked for only as its own characters.
void MaskMisreadSecrets(xml::Document& answer, std::string_view bytes, std::string_view charset,
                        const KnownSecrets& secrets);

}  // namespace morvant::platform::soap
