// The tree view of the graphics window, which shows the project's elements as a tree in
// place of the schematic; the output fills and shows it.
#pragma once

#include "platform/vcl/comctrls.h"
#include "platform/vcl/imglist.h"

namespace vcl {
class TForm;
}

namespace ofenix {

class TGrafTreeView : public vcl::TTreeView {
  public:
    using vcl::TTreeView::TTreeView;
};

class TGrafTreeViewImages : public vcl::TImageList {
  public:
    using vcl::TImageList::TImageList;
};

inline constexpr int GrafBaumBildGroesse = 19;

// Makes the hidden tree view filling the graphics window, with its image list of 19 x 19
// pictures; both are owned by the window.
TGrafTreeView* P_GrafBaumErzeugen(vcl::TForm* grafForm);
// Whether the tree is shown: always false, and without any effect.
bool f_GrafBaumSichtbar(const TGrafTreeView* baum);

} // namespace ofenix
