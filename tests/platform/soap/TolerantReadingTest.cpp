#include <gtest/gtest.h>

#include "platform/soap/Client.h"
#include "tests/support/TestIntegratorServer.h"

// Answers as real services send them: empty numbers, values and elements the binding does not know, bodies in
// the Turkish single-byte code pages with the charset only in the HTTP header, lists as results.
namespace morvant::platform::soap {
namespace {

using tests::Reply;
using tests::TestIntegratorServer;

const std::string kNs = "urn:morvant:answers";

MORVANT_SOAP_ENUMERATION(State, kNs, "State", Accepted, Rejected, (Waiting, "WAITING"));

MORVANT_SOAP_STRUCT(StatusAnswer, kNs, "StatusAnswer",
                    (Opt<std::int32_t>, Code),
                    (std::int64_t, Id),
                    (Opt<Decimal>, Amount),
                    (Opt<DateTime>, Stamp),
                    (Opt<Enum<State>>, Status),
                    (Opt<std::string>, Text),
                    (std::vector<std::string>, Note, "Note", Unbounded),
                    (Opt<std::string>, kind, "kind", Attribute | Unqualified));

std::string Describe(const StatusAnswer& a) {
    // Enumeration values as they travel.
    std::string text = "Code=" + (a.Code.Stored() ? std::to_string(a.Code.Get()) : "absent");
    text += " Id=" + std::to_string(a.Id);
    text += " Amount=" + (a.Amount.Stored() ? a.Amount.Get().Text : "absent");
    text += " Stamp=" + (a.Stamp.Stored() ? ToText(a.Stamp.Get()) : "absent");
    text += " Status=";
    if (!a.Status.Stored()) {
        text += "absent";
    } else if (a.Status.Get().Known()) {
        text += detail::ScalarText(a.Status.Get().Value());
    } else {
        text += "unknown(" + a.Status.Get().UnknownText() + ")";
    }
    text += " Text=" + (a.Text.Stored() ? "[" + a.Text.Get() + "]" : "absent");
    for (const auto& note : a.Note) {
        text += " Note=[" + note + "]";
    }
    if (a.kind.Stored()) {
        text += " kind=" + a.kind.Get();
    }
    return text;
}

std::string Answer(const std::string& content) {
    return "<a:StatusAnswer xmlns:a=\"urn:morvant:answers\">" + content + "</a:StatusAnswer>";
}

struct Case {
    std::string Name;
    std::string ContentType;
    std::string Body;  // inside the SOAP body
    bool List;
    std::string Expected;
};

std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.Name;
}

// "Şişli Ğüçö" in ISO-8859-9 (and Windows-1254, which agrees on these letters).
const std::string kLatin5 = "\xDE\x69\xFE\x6C\x69 \xD0\xFC\xE7\xF6";

const Case kAnswerCases[] = {
    {"EmptyNumbersAreAbsent", "text/xml; charset=utf-8",
     Answer("<a:Code/><a:Id></a:Id><a:Amount> </a:Amount><a:Stamp/><a:Status/><a:Text/>"), false,
     "Code=absent Id=0 Amount=absent Stamp=absent Status=absent Text=[]"},
    {"NumbersThatArrive", "text/xml; charset=utf-8",
     Answer("<a:Code> 7 </a:Code><a:Id>9000000000</a:Id><a:Amount>-12.50</a:Amount>"), false,
     "Code=7 Id=9000000000 Amount=-12.50 Stamp=absent Status=absent Text=absent"},
    {"UnknownEnumerationValueKeepsItsText", "text/xml; charset=utf-8",
     Answer("<a:Status>ArchivedAt&lt;GİB&gt;</a:Status>"), false,
     "Code=absent Id=0 Amount=absent Stamp=absent Status=unknown(ArchivedAt<GİB>) Text=absent"},
    {"RenamedEnumerationValue", "text/xml; charset=utf-8", Answer("<a:Status>WAITING</a:Status>"), false,
     "Code=absent Id=0 Amount=absent Stamp=absent Status=WAITING Text=absent"},
    {"UnknownElementsAndAttributesSkipped", "text/xml; charset=utf-8",
     "<a:StatusAnswer xmlns:a=\"urn:morvant:answers\" kind=\"K\" "
     "extra=\"x\"><a:New><a:Code>99</a:Code></a:New>"
     "<b:Other xmlns:b=\"urn:other\">y</b:Other><a:Code>5</a:Code><!-- yorum --><a:Later/></a:StatusAnswer>",
     false, "Code=5 Id=0 Amount=absent Stamp=absent Status=absent Text=absent kind=K"},
    {"HostileTextSurvives", "text/xml; charset=utf-8",
     Answer("<a:Text>&amp; &lt; &gt; &quot; &apos; \t ıİğĞ<![CDATA[<x>&]]></a:Text>"
            "<a:Note>" +
            std::string(20000, 'x') + "</a:Note><a:Note/>"),
     false,
     "Code=absent Id=0 Amount=absent Stamp=absent Status=absent Text=[& < > \" ' \t ıİğĞ<x>&] Note=[" +
         std::string(20000, 'x') + "] Note=[]"},
    {"Iso8859_9BodyCharsetInHeaderOnly", "text/xml; charset=ISO-8859-9",
     Answer("<a:Text>" + kLatin5 + "</a:Text>"), false,
     "Code=absent Id=0 Amount=absent Stamp=absent Status=absent Text=[Şişli Ğüçö]"},
    {"Windows1254BodyCharsetInHeaderOnly", "text/xml;charset=\"windows-1254\"",
     Answer("<a:Text>" + kLatin5 + " \x80 \x93\x94</a:Text>"), false,
     "Code=absent Id=0 Amount=absent Stamp=absent Status=absent Text=[Şişli Ğüçö € “”]"},
    {"Utf8WithoutCharset", "text/xml", Answer("<a:Text>Şişli</a:Text>"), false,
     "Code=absent Id=0 Amount=absent Stamp=absent Status=absent Text=[Şişli]"},
    {"ListResult", "text/xml; charset=utf-8",
     "<a:StatusAnswers xmlns:a=\"urn:morvant:answers\"><a:StatusAnswer><a:Id>1</a:Id></a:StatusAnswer>"
     "<a:StatusAnswer xsi:nil=\"true\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"/>"
     "<a:StatusAnswer><a:Id>2</a:Id><a:Status>Rejected</a:Status></a:StatusAnswer></a:StatusAnswers>",
     true,
     "Code=absent Id=1 Amount=absent Stamp=absent Status=absent Text=absent | "
     "Code=absent Id=2 Amount=absent Stamp=absent Status=Rejected Text=absent"},
    {"EmptyListResult", "text/xml; charset=utf-8", "<a:StatusAnswers xmlns:a=\"urn:morvant:answers\"/>", true,
     ""},
    {"ListAsRepeatedElements", "text/xml; charset=utf-8",
     Answer("<a:Id>1</a:Id>") + "<a:Other xmlns:a=\"urn:morvant:answers\"><a:Id>8</a:Id></a:Other>" +
         "<a:StatusAnswer xsi:nil=\"true\" xmlns:a=\"urn:morvant:answers\" "
         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"/>" +
         Answer("<a:Id>2</a:Id><a:Status>Rejected</a:Status>"),
     true,
     "Code=absent Id=1 Amount=absent Stamp=absent Status=absent Text=absent | "
     "Code=absent Id=2 Amount=absent Stamp=absent Status=Rejected Text=absent"},
    {"ListOfOneUnenclosedItem", "text/xml; charset=utf-8", Answer("<a:Text>tek</a:Text><a:Id>3</a:Id>"), true,
     "Code=absent Id=3 Amount=absent Stamp=absent Status=absent Text=[tek]"},
};

class TolerantReading : public testing::TestWithParam<Case> {};

TEST_P(TolerantReading, AnswerGivesTheTableValue) {
    const Case& c = GetParam();
    TestIntegratorServer server;
    Reply reply = Reply::Envelope(c.Body);
    reply.ContentType = c.ContentType;
    server.OnOther(reply);
    Client client(Port{kNs, SoapVersion::Soap11, "%operationName%"}, server.Url("/"));
    std::string got;
    if (c.List) {
        for (const StatusAnswer& item : client.Call<std::vector<StatusAnswer>>({"GetStatuses"}, {})) {
            got += (got.empty() ? "" : " | ") + Describe(item);
        }
    } else {
        got = Describe(client.Call<StatusAnswer>({"GetStatus"}, {}));
    }
    EXPECT_EQ(got, c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Answers, TolerantReading, testing::ValuesIn(kAnswerCases),
                         [](const testing::TestParamInfo<Case>& param) { return param.param.Name; });

TEST(TolerantReading, UnknownEnumerationNeverPassesForAListedValue) {
    const Enum<State> unknown = Enum<State>::Unknown("Accepted ");
    EXPECT_FALSE(unknown.Known());
    EXPECT_FALSE(unknown == State::Accepted);
    EXPECT_THROW(unknown.Value(), MessageError);
    EXPECT_TRUE(Enum<State>(State::Accepted) == State::Accepted);
    // It travels back as it came.
    EXPECT_EQ(detail::ScalarText(unknown), "Accepted ");
}

TEST(TolerantReading, MalformedValueNamesItsElement) {
    const Port port{kNs, SoapVersion::Soap11, ""};
    const struct {
        std::string body;
        bool list;
        std::string element;
    } cases[] = {
        {Answer("<a:Code>7</a:Code><a:Id>12x</a:Id>"), false, "StatusAnswer/Id"},
        {"<a:L xmlns:a=\"urn:morvant:answers\"><a:StatusAnswer/><a:StatusAnswer><a:Id>--1</a:Id>"
         "</a:StatusAnswer></a:L>",
         true, "L/StatusAnswer/Id"},
    };
    for (const auto& c : cases) {
        const std::string bytes = Reply::Envelope(c.body).Body;
        try {
            if (c.list) {
                ReadResult<std::vector<StatusAnswer>>(ReadAnswer(port, {"Get"}, bytes));
            } else {
                ReadResult<StatusAnswer>(ReadAnswer(port, {"Get"}, bytes));
            }
            ADD_FAILURE() << "no error for " << c.element;
        } catch (const MessageError& e) {
            EXPECT_EQ(e.Element(), c.element);
            EXPECT_NE(std::string(e.what()).find("element \"" + c.element + "\": invalid"), std::string::npos)
                << e.what();
        }
    }
    EXPECT_THROW(ReadAnswer(port, {"Get"}, "<a>", "x-no-such-charset"), MessageError);

    // Optional plain values that cannot be read are left out; the rest of the answer stands.
    const StatusAnswer answer = ReadResult<StatusAnswer>(ReadAnswer(
        port, {"Get"},
        Reply::Envelope("<a:StatusAnswer xmlns:a=\"urn:morvant:answers\" kind=\"x\"><a:Code>12x</a:Code>"
                        "<a:Id>5</a:Id><a:Amount>1,5</a:Amount><a:Stamp>2024-02-30T10:00:00</a:Stamp>"
                        "<a:Text>kabul</a:Text></a:StatusAnswer>")
            .Body));
    EXPECT_EQ(Describe(answer).substr(0, Describe(answer).find(" Status=")),
              "Code=absent Id=5 Amount=absent Stamp=absent");
    EXPECT_EQ(answer.Text.Get(), "kabul");
}

TEST(TolerantReading, CharsetParameterOfTheContentType) {
    EXPECT_EQ(CharsetOf("text/xml; charset=ISO-8859-9"), "ISO-8859-9");
    EXPECT_EQ(CharsetOf("application/soap+xml;action=\"a;b\"; CharSet=\"windows-1254\" "), "windows-1254");
    EXPECT_EQ(CharsetOf("text/xml"), "");
    EXPECT_EQ(CharsetOf(""), "");
}

}  // namespace
}  // namespace morvant::platform::soap
