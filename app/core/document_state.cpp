/*
 * Holds the one current document, created empty on the first call.
 */
#include "app/core/document_state.h"

DocumentState& Document() {
  static DocumentState document;
  return document;
}
