#pragma once
#include "app/InstanceApp.h"
#include <string>

// The one application object: start-up sequence, settings record and message boxes.
class CLanAssistApp : public CInstanceApp {
public:
    CLanAssistApp();

    BOOL InitInstance() override;

    // Shows string-table entry id with the program's title, modal to the wizard while it
    // runs; returns the pressed button.
    int ShowMessage(UINT id, UINT flags);
};

// The current application object.
CLanAssistApp* GetLanAssistApp();
