// What "Start" hands each engine from the filter settings: the one place where a filter's
// settings become its engine's parameters, for the dialogs and the command-line tool alike.
#pragma once

#include "base/result_code.h"
#include "filters/filter_frame.h"
#include "filters/filter_settings.h"
#include "image/pdf_image.h"

// Runs the filter's engine on the image with the parameters taken from the settings. The matrix
// filter gets the settings' own matrix record, which it may change (a coefficient it refuses
// reads 0 afterwards); the brightness filter the transfer curve its dialog shows.
ResultCode RunFilterEngine(FilterKind kind, PDFImage& image, FilterSettings& settings);
