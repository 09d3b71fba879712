#pragma once

// The About window: what the program is, for which aircraft and simulator, by whom, and the maker's home
// page, which opens on a click.

#include "ballastra/win32/Form.h"
#include "ballastra/win32/controls/Bevel.h"
#include "ballastra/win32/controls/Button.h"
#include "ballastra/win32/controls/Image.h"
#include "ballastra/win32/controls/Label.h"

namespace win32 {

// The About window's controls, by their designed names.
namespace form3 {
enum Id : int {
    Image1 = 100,
    Label1,
    Label2,
    Label3,
    Label4,
    Label5,
    Label7,
    Label6,
    Bevel1,
    Button1,
};
}  // namespace form3

class TForm3 : public Form {
public:
    explicit TForm3(HWND owner);

    TImage Image1;
    TLabel Label1;
    TLabel Label2;
    TLabel Label3;
    TLabel Label4;
    TLabel Label5;
    TLabel Label7;
    TLabel Label6;
    TBevel Bevel1;
    TButton Button1;

protected:
    void Layout() override;

private:
    void Button1Click();
    void Label6Click();
};

extern TForm3* Form3;

}  // namespace win32
