/*
 * Copies the root window of screen 0, pixel by pixel, over a connection opened anew for each call.
 */
#include "Window/XScreen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace Quorvel::Testing {

Texture ReadXScreen() {
    ::Display* server = XOpenDisplay(nullptr);
    const int width = DisplayWidth(server, 0);
    const int height = DisplayHeight(server, 0);
    XImage* image = XGetImage(server, DefaultRootWindow(server), 0, 0, width, height, AllPlanes, ZPixmap);

    Texture picture(width, height);
    auto pixel = picture.EditPixels().begin();
    // X counts rows from the top, but the picture's pixels start with the bottom row: at height
    // 400, row 399 goes first.
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x) *pixel++ = Color32::Hex(XGetPixel(image, x, y));
    XDestroyImage(image);
    XCloseDisplay(server);
    return picture;
}

}  // namespace Quorvel::Testing
