#pragma once

// Keeps the memory a run frees for its next use instead of handing it back to the system at
// once: a page of a certificate allocates and frees the same large buffers (the compressor's
// state, the page's stream), and every round trip costs fresh zeroed pages. Called once, first
// thing in main.
void PastreazaMemoriaEliberata();
