/*
 * Assembles the tree control in one pass, the picture list first and then the tree that refers to
 * it, so the caller receives it configured and still hidden.
 */
#include "ui/framework/graphics_tree.h"

#include "platform/vcl/forms.h"
#include "ui/framework/design.h"

namespace ofenix {

using namespace vcl;

TGrafTreeView* P_GrafBaumErzeugen(TForm* grafForm) {
    auto* bilder = new TGrafTreeViewImages(grafForm);
    bilder->SetWidth(GrafBaumBildGroesse);
    bilder->SetHeight(GrafBaumBildGroesse);

    auto* baum = new TGrafTreeView(grafForm);
    // The constructor argument only settles ownership; the parent places the tree inside the
    // window and gives alClient an area to fill.
    baum->SetParent(grafForm);
    baum->SetAlign(alClient);
    baum->SetIndent(32);
    baum->Font().SetSize(9);
    baum->SetImages(bilder);
    baum->SetVisible(false);
    baum->SetCtl3D(false);
    baum->SetBorderStyle(bsNone);
    baum->SetColor(f_FarbeAufhellen(FarbeFenster, 15, "RGB"));
    baum->SetShowButtons(true);
    baum->SetShowLines(true);
    baum->SetShowRoot(true);
    baum->SetReadOnly(true);
    f_GrafBaumSichtbar(baum);
    return baum;
}

bool f_GrafBaumSichtbar(const TGrafTreeView*) {
    return false;
}

} // namespace ofenix
