/*
 * Builds the form that shows the program's name, version, aircraft, simulator, legal notice and
 * credit, with a home page link and a closing button. The constructor creates the window first,
 * because the controls need its handle as their parent, then the controls, then runs Layout, and
 * attaches the click reactions last. Form calls Layout again when the dpi changes, so Layout
 * places controls and sets fonts but creates nothing.
 */
#include "ballastra/win32/About.h"

#include "ballastra/core/Texts.h"
#include "ballastra/core/design/AboutDesign.h"
#include "ballastra/win32/Dialogs.h"
#include "ballastra/win32/FormStyle.h"
#include "ballastra/win32/HelpCommands.h"

namespace win32 {

TForm3* Form3 = nullptr;

namespace design = core::design::about;

TForm3::TForm3(HWND owner)
{
    // A fixed single border with the system menu only.
    CreateForm(L"BallastraAbout", core::kAboutCaption, WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME, owner);
    const HWND form = Handle();
    Image1.Create(form, form3::Image1, core::design::Picture::Logo);
    Label1.Create(form, form3::Label1, core::kProgramName);
    Label2.Create(form, form3::Label2, core::kVersionLine);
    Label3.Create(form, form3::Label3, core::kAircraftLine);
    Label4.Create(form, form3::Label4, core::kSimulatorLine);
    Label5.Create(form, form3::Label5, core::kLegalNotice);
    Label7.Create(form, form3::Label7, core::kCreditLine);
    Label6.Create(form, form3::Label6, core::kHomePageAddress);
    Label6.SetColour(core::design::kBlue);
    Label6.SetCursor(::LoadCursorW(nullptr, IDC_HAND));
    Bevel1.Create(form, form3::Bevel1, false);
    Button1.Create(form, form3::Button1, design::kButton1.text, true);
    // Enter presses this button: Form hands the id to the dialog key handling when asked for the
    // default button.
    SetDefaultButton(form3::Button1);
    Layout();

    Button1.OnClick = Guarded([this] { Button1Click(); });
    Label6.OnClick = Guarded([this] { Label6Click(); });
}

void TForm3::Layout()
{
    const int dpi = Dpi();
    SetClientSize(design::kClientSize);
    Image1.Place(design::kImage1, dpi);
    Label1.Place(design::kLabel1, dpi);
    Label2.Place(design::kLabel2, dpi);
    Label3.Place(design::kLabel3, dpi);
    Label4.Place(design::kLabel4, dpi);
    Label5.Place(design::kLabel5, dpi);
    Label7.Place(design::kLabel7, dpi);
    Label6.Place(design::kLabel6, dpi);
    Bevel1.Place(design::kBevel1, dpi);
    Button1.Place(design::kButton1.rect, dpi);

    const HFONT font = DesignedFont(core::design::kDesignedFont, dpi);
    // Label1 and Label6 are left out because the title font and the underlined link font follow
    // below.
    for (Window* control : std::initializer_list<Window*>{&Label2, &Label3, &Label4, &Label5, &Label7, &Button1})
        control->SetFont(font);
    Label1.SetFont(DesignedFont(design::kTitleFont, dpi));
    Label6.SetFont(DesignedFont(core::design::kDesignedFont, dpi, true));
}

void TForm3::Button1Click()
{
    // Only ends the nested loop; ShowModal then hides the form, which stays ready for the next
    // showing.
    EndModal();
}

void TForm3::Label6Click()
{
    OpenHomePage(Handle());
}

}  // namespace win32
