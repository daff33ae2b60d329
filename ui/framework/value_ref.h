// A reference to one value record of the project, the user configuration or the
// calculation data, or to none. Fields, pages and the page display hand records on by such
// references and compare them by identity.
#pragma once

#include "model/value_records.h"

#include <variant>

namespace ofenix {

class TWertRef {
  public:
    TWertRef() = default;
    TWertRef(std::nullptr_t) {}
    TWertRef(TRealWert* r) { Setzen(r); }
    TWertRef(TAuswahl* r) { Setzen(r); }
    TWertRef(TCheckWert* r) { Setzen(r); }
    TWertRef(TString* r) { Setzen(r); }
    TWertRef(TE2BVar* r) { Setzen(r); }
    TWertRef(TNotiz* r) { Setzen(r); }

    // The record as that type; nullptr when it is none or of another type.
    template <typename T> T* Als() const {
        T* const* p = std::get_if<T*>(&zeiger_);
        return p ? *p : nullptr;
    }
    // The record's address, for identity only; nullptr for none.
    const void* Adresse() const {
        return std::visit(
            [](auto p) -> const void* {
                if constexpr (std::is_same_v<decltype(p), std::monostate>)
                    return nullptr;
                else
                    return p;
            },
            zeiger_);
    }
    explicit operator bool() const { return Adresse() != nullptr; }
    friend bool operator==(const TWertRef& a, const TWertRef& b) { return a.Adresse() == b.Adresse(); }

  private:
    template <typename T> void Setzen(T* r) {
        if (r) zeiger_ = r;
    }
    std::variant<std::monostate, TRealWert*, TAuswahl*, TCheckWert*, TString*, TE2BVar*, TNotiz*> zeiger_;
};

// The record as the page display hands data on: by address.
inline void* f_DatenZeiger(const TWertRef& daten) {
    return const_cast<void*>(daten.Adresse());
}

} // namespace ofenix
