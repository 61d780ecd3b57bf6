#pragma once

// A binding's operations as members, without a method body each. The binding derives from Binding (its
// proxy, port and the style of its operations) and declares each operation as a Method member, with the
// operation's signature, its name and one part per argument:
//
//   class IntegrationServiceSoap : public soap::Binding {
//     public:
//       explicit IntegrationServiceSoap(std::shared_ptr<const soap::THTTPRIO> rio)
//           : Binding(std::move(rio), ServicePort(), soap::BodyStyle::Wrapped, "Result") {}
//       soap::Method<std::optional<InvoicePackResult>(std::string, std::string)> GetAvailableInvoices{
//           *this, "GetAvailableInvoices", {"Ticket", "CorporateCode"}};
//   };
//   ... service.GetAvailableInvoices(ticket, corporateCode);
//
// The signature names the argument types; each is passed by const reference.
// Parts: "Name" is a parameter named Name (in the port's namespace when wrapped), PartSpec("Name", ns) one in
// a namespace of its own (a token beside a bare body), PartSpec::Body() the message itself under its type's
// name. Without a part list every argument is a body part: Method<LoginResponse(LoginRequest)>
// Login{*this, "Login"}. An Operation in place of the name sets style, action or result element for that
// operation alone.
// The answer: a std::optional result is empty when the answer holds no result element or a nil one; any
// other result reads as Client::Call reads it. A binding is neither copied nor moved: its members call
// through it.

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/soap/Client.h"
#include "platform/soap/THTTPRIO.h"

namespace morvant::platform::soap {

// How one argument of an operation travels.
class PartSpec {
  public:
    PartSpec() = default;
    PartSpec(const char* name) : Name(name) {}
    PartSpec(std::string name, std::string ns) : Name(std::move(name)), Namespace(std::move(ns)) {}
    static PartSpec Body() {
        PartSpec body;
        body.IsBody = true;
        return body;
    }

    std::string Name;
    std::string Namespace;  // empty: the port's (wrapped) or none (bare, rpc)
    bool IsBody = false;

    template <class T>
    Part Make(const T& value) const {
        if constexpr (detail::Message<T>) {
            if (IsBody) {
                return Part::Body(value);
            }
        }
        return Part::Param(Name, value, Namespace);
    }
};

// The proxy and port that a binding's operations go through.
class Binding {
  public:
    // style and resultSuffix are the defaults of the operations declared by name: a wrapped operation's
    // result element is its name followed by resultSuffix (empty: the answer element's first child).
    Binding(std::shared_ptr<const THTTPRIO> rio, const Port& port, BodyStyle style = BodyStyle::Bare,
            std::string resultSuffix = {})
        : rio_(std::move(rio)), port_(port), style_(style), resultSuffix_(std::move(resultSuffix)) {
        if (!rio_) {
            throw std::invalid_argument("SOAP binding without a proxy");
        }
    }
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    // The proxy the calls go through.
    const THTTPRIO& HTTPRIO() const { return *rio_; }
    const Port& GetPort() const { return port_; }

    // The operation named name in the binding's style.
    Operation OperationNamed(const char* name) const {
        std::string returnName = resultSuffix_.empty() ? std::string() : name + resultSuffix_;
        return Operation(name, style_, {}, std::move(returnName));
    }

    // Calls the operation and reads its result (see the top of this file).
    template <class R>
    R Call(const Operation& op, std::initializer_list<Part> parts) const {
        Client client = rio_->MakeClient(port_);
        const Answer answer = client.Exchange(op, BuildRequest(client.GetPort(), op, parts));
        if constexpr (detail::IsStdOptional<R>::value) {
            if (answer.Result == nullptr || IsNil(answer.Result)) {
                return std::nullopt;
            }
            return ReadResult<typename R::value_type>(answer);
        } else if constexpr (!std::is_void_v<R>) {
            return ReadResult<R>(answer);
        }
    }

  private:
    std::shared_ptr<const THTTPRIO> rio_;
    Port port_;
    BodyStyle style_;
    std::string resultSuffix_;
};

template <class Signature>
class Method;

// One operation of a binding, called like the method it stands for.
template <class R, class... Args>
class Method<R(Args...)> {
  public:
    // Every argument a body part.
    Method(const Binding& binding, const char* name) : Method(binding, binding.OperationNamed(name)) {}
    Method(const Binding& binding, Operation op) : binding_(binding), op_(std::move(op)) {
        parts_.fill(PartSpec::Body());
        Check();
    }
    template <std::size_t N>
    Method(const Binding& binding, const char* name, const PartSpec (&parts)[N])
        : Method(binding, binding.OperationNamed(name), parts) {}
    template <std::size_t N>
    Method(const Binding& binding, Operation op, const PartSpec (&parts)[N])
        : binding_(binding), op_(std::move(op)) {
        static_assert(N == sizeof...(Args), "one part for each argument of the operation");
        std::copy(std::begin(parts), std::end(parts), parts_.begin());
        Check();
    }
    Method(const Method&) = delete;
    Method& operator=(const Method&) = delete;

    R operator()(const Args&... args) const { return Invoke(std::index_sequence_for<Args...>(), args...); }

    const Operation& Op() const { return op_; }

  private:
    template <std::size_t... I>
    R Invoke(std::index_sequence<I...>, const Args&... args) const {
        return binding_.Call<R>(op_, {parts_[I].Make(args)...});
    }

    // A body part must be a message: a declaration that says otherwise fails as the binding is made.
    void Check() const {
        [[maybe_unused]] std::size_t i = 0;
        const bool fits = ((!parts_[i++].IsBody || detail::Message<std::remove_cvref_t<Args>>)&&...);
        if (!fits) {
            throw std::logic_error("operation " + op_.Name + ": a body part that is no message");
        }
    }

    const Binding& binding_;
    Operation op_;
    std::array<PartSpec, sizeof...(Args)> parts_;
};

}  // namespace morvant::platform::soap
