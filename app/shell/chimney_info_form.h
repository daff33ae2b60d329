// The small chimney-info window: a memo and eight labels in two columns, without caption or
// border icons, staying on top. It starts hidden; the component information fills and
// places it.
#pragma once

#include "platform/rtl/array.h"
#include "platform/vcl/forms.h"

namespace vcl {
class TLabel;
class TMemo;
} // namespace vcl

namespace ofenix {

class TSchoInfoForm : public vcl::TForm {
  public:
    explicit TSchoInfoForm(vcl::TComponent* owner);
    ~TSchoInfoForm() override;

    vcl::TMemo* Memo = nullptr;
    // Labels 1..4 the left column, 5..8 the right one.
    rtl::Array<vcl::TLabel*, 1, 8> Labels{};
};

// The window, null before it exists.
extern TSchoInfoForm* SchoInfoForm;

} // namespace ofenix
