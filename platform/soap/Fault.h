#pragma once

#include <exception>
#include <string>
#include <type_traits>

#include "platform/soap/Descriptor.h"

namespace morvant::platform::soap {

// A SOAP fault answered by the service. Its message is the fault string. Typed faults derive from it and
// add the members of their detail element.
class RemoteException : public std::exception {
  public:
    RemoteException() = default;
    RemoteException(std::string faultString, std::string faultCode = {}, std::string faultActor = {},
                    std::string faultDetail = {})
        : FaultString(std::move(faultString)),
          FaultCode(std::move(faultCode)),
          FaultActor(std::move(faultActor)),
          FaultDetail(std::move(faultDetail)) {}

    const char* what() const noexcept override { return FaultString.c_str(); }

    std::string FaultString;
    std::string FaultCode;
    std::string FaultActor;
    std::string FaultDetail;  // the detail's content as XML text
};

// A fault class a port knows: when the first element of a fault's detail has this type's namespace and XML
// name, the fault is raised as Raise's exception.
struct FaultBinding {
    const TypeInfo* Type = nullptr;
    void (*Raise)(const RemoteException& fault, const xmlNode* detailElement) = nullptr;
};

template <class E>
FaultBinding FaultOf() {
    static_assert(std::is_base_of_v<RemoteException, E>, "a fault class derives from RemoteException");
    return {&TypeOf<E>(), [](const RemoteException& fault, const xmlNode* detailElement) {
                E error;
                static_cast<RemoteException&>(error) = fault;
                ReadContent(TypeOf<E>(), &error, detailElement);
                throw error;
            }};
}

}  // namespace morvant::platform::soap
