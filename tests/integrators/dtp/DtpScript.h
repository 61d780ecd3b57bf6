/*
 * Builds DTP's SOAP answers as XML strings and scripts a test integrator server with them. The
 * constructor registers one handler per operation on the server. Each handler first looks for a
 * reply stored by Answer under the key "path operation", in a mutex-guarded map shared with the
 * handlers through a shared_ptr. Without one, log-ins get a ticket built from the path and any
 * other operation gets HTTP 500. Requests then picks the recorded calls out by SOAP action.
 */
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tests/support/TestIntegratorServer.h"

// The test integrator scripted as DTP's three services: each service on its own path, a log-in that answers
// a ticket, and a scripted answer for each send operation.
namespace morvant::integrators::dtp::testing {

// The same namespace is used for the answer elements and as the prefix of every SOAP action the
// server matches.
inline constexpr const char* kNs = "http://tempuri.org/";
inline constexpr const char* kInvoicePath = "/dtp/EFaturaService";
inline constexpr const char* kDespatchPath = "/dtp/EIrsaliyeService";
inline constexpr const char* kGrowersPath = "/dtp/EMustahsilService";

// The answer envelope of an operation whose result element holds Inner.
inline tests::Reply OperationAnswer(const std::string& Operation, const std::string& Inner,
                                    bool Soap12 = false) {
    return tests::Reply::Envelope("<" + Operation + "Response xmlns=\"" + kNs + "\"><" + Operation +
                                      "Result>" + Inner + "</" + Operation + "Result></" + Operation +
                                      "Response>",
                                  Soap12);
}

inline std::string InvoiceState(const std::string& Result, const std::string& UUID, const std::string& Id,
                                const std::string& Status = {}, const std::string& Description = {},
                                const std::string& Reference = {}) {
    // Values go in as given, without escaping; omitted arguments give empty elements rather than
    // none, and StatusCode 0 and ErrorCode 17 are fixed.
    return "<InvoiceStateResult><ServiceResult>" + Result + "</ServiceResult><ServiceResultDescription>" +
           Description + "</ServiceResultDescription><UUID>" + UUID + "</UUID><InvoiceId>" + Id +
           "</InvoiceId><StatusDescription>" + Status +
           "</StatusDescription><StatusCode>0</StatusCode><ErrorCode>17</ErrorCode><ReferenceNo>" +
           Reference + "</ReferenceNo></InvoiceStateResult>";
}

// An EnvelopeStateResult (or EArchiveStateResult) with the given Invoices content; no Invoices element when
// Items is "-".
inline std::string EnvelopeState(const std::string& Result, const std::string& Description,
                                 const std::string& Items, const std::string& ListName = "Invoices") {
    // For example, ("Error", "bad", "-") gives only
    // <ServiceResult>Error</ServiceResult><ServiceResultDescription>bad</ServiceResultDescription>
    // followed by the fixed identifier and error code.
    return (Items == "-" ? std::string() : "<" + ListName + ">" + Items + "</" + ListName + ">") +
           "<ServiceResult>" + Result + "</ServiceResult>" +
           (Description.empty()
                ? std::string()
                : "<ServiceResultDescription>" + Description + "</ServiceResultDescription>") +
           "<InstanceIdentifier>ENV-0001</InstanceIdentifier><ErrorCode>0</ErrorCode>";
}

inline std::string DespatchState(const std::string& Result, const std::string& UUID, const std::string& Id) {
    // Both codes are fixed at 0, so only the result, UUID and id vary.
    return "<DespatchStateResult><ServiceResult>" + Result + "</ServiceResult><UUID>" + UUID +
           "</UUID><DespatchId>" + Id +
           "</DespatchId><StatusCode>0</StatusCode><ErrorCode>0</ErrorCode></DespatchStateResult>";
}

inline std::string ReceiptInfo(const std::string& UUID, const std::string& Id, const std::string& Status) {
    // The service result is always Successful; only the receipt's identity and status vary.
    return "<ReceiptInfoResult><ServiceResult>Successful</ServiceResult><UUID>" + UUID +
           "</UUID><ReceiptId>" + Id + "</ReceiptId><StatusDescription>" + Status +
           "</StatusDescription><StatusCode>0</StatusCode><ErrorCode>0</ErrorCode></ReceiptInfoResult>";
}

inline std::string ReceiptPack(const std::string& Result, const std::string& Description,
                               const std::string& Items) {
    // Unlike EnvelopeState, the list comes last, and ReceiptsCount stays 1 whatever Items holds.
    return "<ServiceResult>" + Result + "</ServiceResult>" +
           (Description.empty()
                ? std::string()
                : "<ServiceResultDescription>" + Description + "</ServiceResultDescription>") +
           "<ErrorCode>0</ErrorCode><ReceiptsCount>1</ReceiptsCount><RecordId>5</RecordId>" +
           (Items == "-" ? std::string() : "<Receipts>" + Items + "</Receipts>");
}

// Answers DTP's operations by path and SOAP action: log-ins with a ticket per service, sends as scripted
// (an unscripted send gets an HTTP 500). keepAlive: the connections stay open for further requests, as a
// real integrator's do.
class DtpScript {
  public:
    // The shared_ptr lets each handler keep the reply map alive for as long as the server may
    // still call it.
    explicit DtpScript(bool keepAlive = false) : server(0, keepAlive), state_(std::make_shared<State>()) {
        for (const char* op : {"GetFormsAuthenticationTicket", "GetFormsAuthenticationToken",
                               "SendUBLInvoice", "SendEArchiveData", "SendDespatchData", "SendReceiptData"}) {
            const std::string name = op;
            server.On(std::string(kNs) + name, [state = state_, name](const tests::RecordedRequest& request) {
                std::lock_guard guard(state->lock);
                // The key has the same "path operation" form that Answer stores under.
                const auto found = state->replies.find(request.Path + " " + name);
                if (found != state->replies.end()) {
                    return found->second;
                }
                // A prefix test. The ticket takes the path after its first five characters, so
                // "/dtp/EFaturaService" gives "TICKET-EFaturaService"; the token log-in answers in
                // SOAP 1.2.
                if (name.rfind("GetForms", 0) == 0) {
                    return OperationAnswer(name, "TICKET-" + request.Path.substr(5),
                                           name == "GetFormsAuthenticationToken");
                }
                return tests::Reply::Http(500, "unscripted " + name);
            });
        }
    }

    // The reply of one operation on one service path.
    void Answer(const std::string& Path, const std::string& Operation, tests::Reply Reply) {
        // Handlers read the map under this lock; a later Answer for the same path and operation
        // replaces the earlier reply.
        std::lock_guard guard(state_->lock);
        state_->replies[Path + " " + Operation] = std::move(Reply);
    }

    std::vector<tests::RecordedRequest> Requests(const std::string& Operation) const {
        std::vector<tests::RecordedRequest> found;
        for (const auto& request : server.Requests()) {
            // Only the SOAP action is compared, so calls of one operation on every path come back
            // together, in the server's recorded order.
            if (request.SoapAction == std::string(kNs) + Operation) {
                found.push_back(request);
            }
        }
        return found;
    }

    std::string Url(const std::string& Path) const { return server.Url(Path); }

    tests::TestIntegratorServer server;

  private:
    // The lock guards only the replies map; recorded requests are kept by the server.
    struct State {
        std::mutex lock;
        std::map<std::string, tests::Reply> replies;
    };
    std::shared_ptr<State> state_;
};

}  // namespace morvant::integrators::dtp::testing
