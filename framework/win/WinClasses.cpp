#include "framework/win/WinClasses.h"

#include "framework/core/ClassInfo.h"
#include "framework/win/Button.h"
#include "framework/win/Form.h"
#include "framework/win/HintWindow.h"
#include "framework/win/Image.h"
#include "framework/win/Panel.h"
#include "framework/win/Timer.h"

namespace kestrune {

void RegisterWinClasses() {
  RegisterClasses<TControl, TWinControl, TGraphicControl, TCustomControl, TCustomForm, TForm, TImage, TPanel,
                  TTimer, TButton, THintWindow>();
}

}  // namespace kestrune
