// The eight windows that host the pages of the page table: the element list, the data
// windows 0 to 4 and the two result windows. They differ only in type, pool sizes, the
// window types whose activation closes them, scrolling and look; placement is the base
// window's. Each is created once at start-up.
#pragma once

#include "ui/framework/base_form.h"

namespace ofenix {

class TE2BForm : public TzqForm {
  public:
    explicit TE2BForm(vcl::TComponent* owner);
};

class TDat0Form : public TzqForm {
  public:
    explicit TDat0Form(vcl::TComponent* owner);
};

class TDat1Form : public TzqForm {
  public:
    explicit TDat1Form(vcl::TComponent* owner);
    // May always be closed.
    bool CloseQuery() override;
};

class TDat2Form : public TzqForm {
  public:
    explicit TDat2Form(vcl::TComponent* owner);
};

class TDat3Form : public TzqForm {
  public:
    explicit TDat3Form(vcl::TComponent* owner);
};

class TDat4Form : public TzqForm {
  public:
    explicit TDat4Form(vcl::TComponent* owner);
};

class TErg0Form : public TzqForm {
  public:
    explicit TErg0Form(vcl::TComponent* owner);
};

class TErg1Form : public TzqForm {
  public:
    explicit TErg1Form(vcl::TComponent* owner);
};

// Closes the two result windows (the detail one first) when they are shown: their results
// no longer match the project.
void P_ErgebnisFensterSchliessen();

} // namespace ofenix
