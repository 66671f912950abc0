// Showing an image on the screen: the display cache kept in the image (an information block,
// a logical palette, a DIB of the whole image and possibly a device bitmap), built once by
// CreatePDFBitmap, and PDFToScreen, which draws a rectangle of the image at a zoom from the
// cache, or band by band from the image's lines when there is none. The image store releases
// the cache (FreePDFDisplay, ClosePDF).
#pragma once

#include "image/pdf_image.h"
#include "platform/kernel/win_types.h"

// The colours the screen shows, 2^(PLANES x BITSPIXEL).
DWORD DisplayColors();

// Builds as much of the cache as the option DisplayTechnique asks for: 0 nothing; 1 the DIB;
// 2 the DIB, and a device bitmap too when the screen shows fewer colours than the DIB holds;
// 3 and more the DIB and always a device bitmap. With KeepDIB 0 the DIB is given up once a device
// bitmap exists. Parts already built are kept. 0 when memory runs out, a line cannot be read or
// the image is not complete; parts made before stay.
int CreatePDFBitmap(PDFImage& image);

// Draws the image rectangle at (sourceX, sourceY) of width x height image pixels (cut at the
// image's edges) with its upper left corner at (destX, destY). zoom 1 draws a screen pixel per
// image pixel, n >= 2 enlarges n times, -n reduces n times (-1 through the stretching calls); a
// zoom of 0 draws nothing. The image's palette is realised in the foreground while it draws.
// Returns 1 when done (also when nothing needed drawing), 0 without a DC, for an image that is
// not complete or a negative source corner, or when memory or a line read failed.
int PDFToScreen(HDC dc, PDFImage& image, int sourceX, int sourceY, int destX, int destY, int width,
                int height, int zoom);
