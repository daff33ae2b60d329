#include "ui/framework/page_controls.h"

#include "ui/framework/base_form.h"

namespace ofenix {

namespace {

// Every pooled control sits on its window and waits hidden until a page takes it.
template <typename T> void AufFormVerborgen(T* control, TzqForm* form) {
    control->SetVisible(false);
    control->SetParent(form);
}

} // namespace

TTextLabel::TTextLabel(TzqForm* form) : vcl::TLabel(form) {
    AufFormVerborgen(this, form);
}
TRahmen::TRahmen(TzqForm* form) : vcl::TBevel(form) {
    AufFormVerborgen(this, form);
}
TColShape::TColShape(TzqForm* form) : vcl::TShape(form) {
    AufFormVerborgen(this, form);
}
TRowShape::TRowShape(TzqForm* form) : vcl::TShape(form) {
    AufFormVerborgen(this, form);
}

TDatPanel::TDatPanel(TzqForm* form) : vcl::TPanel(form) {
    AufFormVerborgen(this, form);
    Bild = new TDatImage(this);
    Bild->SetParent(this);
}

TDatSB::TDatSB(TzqForm* form) : vcl::TSpeedButton(form) {
    AufFormVerborgen(this, form);
}
TDGrid::TDGrid(TzqForm* form) : vcl::TDrawGrid(form) {
    AufFormVerborgen(this, form);
}

} // namespace ofenix
