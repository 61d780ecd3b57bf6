/*
 * Walks the descriptor tables to write message objects to XML and read them back. ForEachField
 * visits the base type's fields before the derived type's, and hands each field the part of the
 * object that its declaring type owns. ReadContent fills attributes and text content from those
 * rows, then matches each child element by local name to an element field. PartOf moves the object
 * pointer to the type that holds the matched field. Read errors get the failing element or
 * attribute name added before they are rethrown.
 */
#include "platform/soap/Descriptor.h"

namespace morvant::platform::soap {
namespace {

template <class Visit>
void ForEachField(const TypeInfo& type, const void* object, Visit&& visit) {
    if (type.Base != nullptr) {
        // Recursing first gives base-first order, and ToBase converts the pointer so base fields
        // see the base part of the object.
        ForEachField(*type.Base, type.BasePart(object), visit);
    }
    for (const auto& f : type.Fields) {
        visit(type, f, object);
    }
}

const FieldInfo* FindElementField(const TypeInfo& type, std::string_view name, const TypeInfo*& holder) {
    // The derived type's own elements are found first, as a derived member hides a base one.
    for (const auto& f : type.Fields) {
        if (f.IsElement() && f.XmlName == name) {
            holder = &type;
            return &f;
        }
    }
    // Searches up the Base chain, so a name the derived type does not declare can still match a
    // base member.
    return type.Base != nullptr ? FindElementField(*type.Base, name, holder) : nullptr;
}

void* PartOf(const TypeInfo& type, const TypeInfo& holder, void* object) {
    const TypeInfo* t = &type;
    // Applies each ToBase from type down to holder; holder must be type itself or one of its
    // bases.
    while (t != &holder) {
        object = t->ToBase(object);
        t = t->Base;
    }
    return object;
}

}  // namespace

void WriteContent(const TypeInfo& type, const void* object, XmlWriter& writer) {
    // Attributes must precede any content of the element.
    ForEachField(type, object, [&](const TypeInfo& holder, const FieldInfo& f, const void* part) {
        if (f.Flags & Attribute) {
            f.Write(f, holder, part, writer);
        }
    });
    ForEachField(type, object, [&](const TypeInfo& holder, const FieldInfo& f, const void* part) {
        if (!(f.Flags & Attribute)) {
            f.Write(f, holder, part, writer);
        }
    });
}

void ReadContent(const TypeInfo& type, void* object, const xmlNode* element) {
    std::string text;
    ForEachField(type, object, [&](const TypeInfo&, const FieldInfo& f, const void* part) {
        void* target = const_cast<void*>(part);
        try {
            // An attribute that does not arrive sets nothing, so the member keeps whatever value
            // it already had.
            if ((f.Flags & Attribute) && AttributeOf(element, f.XmlName, text)) {
                f.ReadText(f, target, text);
            } else if (f.Flags & TextContent) {
                f.ReadText(f, target, TextView(element, text));
            }
        } catch (MessageError& e) {
            if (f.Flags & Attribute) {
                // The "@" prefix marks the name in the error path as an attribute rather than an
                // element.
                e.AddElement("@" + f.XmlName);
            }
            throw;
        }
    });
    for (const xmlNode* child = FirstElement(element); child != nullptr; child = NextElement(child)) {
        const TypeInfo* holder = nullptr;
        // A child with no matching element field is skipped without error.
        if (const FieldInfo* f = FindElementField(type, LocalName(child), holder)) {
            try {
                f->ReadElement(*f, PartOf(type, *holder, object), child);
            } catch (MessageError& e) {
                e.AddElement(LocalName(child));
                throw;
            }
        }
    }
}

const std::string& EnumName(const EnumInfo& info, std::size_t value) {
    // The value is an index into Names: with three names, 2 yields Names[2] and 3 throws.
    if (value >= info.Names.size()) {
        throw std::invalid_argument("value " + std::to_string(value) + " outside enumeration " +
                                    info.XmlName);
    }
    return info.Names[value];
}

std::optional<std::size_t> FindEnumValue(const EnumInfo& info, std::string_view name) {
    // Linear search, so when a name is listed twice the lower index wins.
    for (std::size_t i = 0; i < info.Names.size(); ++i) {
        if (info.Names[i] == name) {
            return i;
        }
    }
    return std::nullopt;
}

std::size_t EnumValue(const EnumInfo& info, std::string_view name) {
    if (const auto index = FindEnumValue(info, name)) {
        return *index;
    }
    throw MessageError("unknown " + info.XmlName + " value \"" + std::string(name) + "\"");
}

namespace detail {
bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

void BadRow(const std::string& xmlName, const char* fault) {
    throw std::logic_error("SOAP table row " + xmlName + ": " + fault);
}

const std::string& NamespaceOf(const FieldInfo& f, const TypeInfo& holder) {
    // A static empty string lets the function return a reference that is still valid after the
    // call.
    static const std::string none;
    if (!f.Namespace.empty()) {
        return f.Namespace;
    }
    // An attribute is qualified only when marked Qualified. An element in an unqualified type is
    // qualified only when marked Qualified. Any other element is qualified unless marked
    // Unqualified.
    bool qualified;
    if (f.Flags & Attribute) {
        qualified = (f.Flags & Qualified) != 0;
    } else if (holder.UnqualifiedElements) {
        qualified = (f.Flags & Qualified) != 0;
    } else {
        qualified = (f.Flags & Unqualified) == 0;
    }
    return qualified ? holder.Namespace : none;
}

void WriteNil(const std::string& name, const std::string& ns, XmlWriter& w) {
    w.StartElement(ns, name);
    w.Attribute(kXsiNamespace, "nil", "true");
    w.EndElement();
}
}  // namespace detail

}  // namespace morvant::platform::soap
