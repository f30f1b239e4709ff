#include "app/VarnelApp.h"

wxIMPLEMENT_APP(VarnelApp);
