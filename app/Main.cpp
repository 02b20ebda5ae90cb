#include "app/LanAssistApp.h"

// The one application object; the framework's entry point finds it.
app::CLanAssistApp g_lanAssistApp;
