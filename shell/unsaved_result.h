// A scan or filter result that is the document and was never saved is kept on disk in the
// image's temporary file, marked as an unsaved result of this process, so that a kill or a crash
// does not lose it: the next start offers it (document/unsaved_results.h).
#pragma once

// After a result became the document (its name and step set): writes the image into its
// temporary file and marks it. Nothing for an image that is not temporary or not complete, and
// nothing but the lost safety when the write fails (the save reports real trouble).
void KeepUnsavedResult();
// After the document was saved: its temporary file, if it has one, no longer counts and is
// emptied.
void DropUnsavedResult();
