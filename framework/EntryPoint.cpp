#include "framework/WinApp.h"

// The program's entry point: hands over to the one application object.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    return fw::RunApplication(instance);
}
