/*
 * Holds the one shared document in a static built on first call.
 */
#include "shell/document_state.h"

DocumentState& Document() {
  static DocumentState document;
  return document;
}
