#pragma once
// The terms window of a main window, made as the program makes it: hidden, owned by the main
// window, opened (modal) by the "Всякое" page's button "Лицензионное соглашение". The program
// and every test that opens the terms window make it here.
#include "windows/Teh.h"
#include "windows/Unit2.h"

#include <memory>

std::unique_ptr<TForm2> MakeTermsWindow(TForm1& form1);
