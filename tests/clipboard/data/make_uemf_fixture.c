/* Writes drawing.wmf with libuemf, the metafile library of a vector editor,
   so that the paste is tested on a file our own writer did not make.
   Build and run: cc make_uemf_fixture.c -luemf -o /tmp/mk && /tmp/mk drawing.wmf */
#include <stdlib.h>
#include <uwmf.h>

static void put(char* rec, WMFTRACK* wt) { wmf_append((U_METARECORD*)rec, wt, U_REC_FREE); }

int main(int argc, char** argv) {
  WMFTRACK* wt = NULL;
  if (argc < 2 || wmf_start(argv[1], 4096, 4096, &wt)) return 1;
  U_PAIRF* size = U_PAIRF_set(200.0f / 96, 100.0f / 96);
  wmf_header_append((U_METARECORD*)U_WMRHEADER_set(size, 96), wt, 1);
  free(size);
  put(U_WMRSETMAPMODE_set(U_MM_ANISOTROPIC), wt);
  put(U_WMRSETWINDOWORG_set(point16_set(0, 0)), wt);
  put(U_WMRSETWINDOWEXT_set(point16_set(200, 100)), wt);
  put(U_WMRRECTANGLE_set(U_RECT16_set(point16_set(0, 0), point16_set(200, 100))), wt);
  U_POINT16 line[3] = {{0, 0}, {100, 50}, {200, 0}};
  put(U_WMRPOLYLINE_set(3, line), wt);
  put(U_WMRELLIPSE_set(U_RECT16_set(point16_set(40, 60), point16_set(60, 100))), wt);
  put(U_WMRTEXTOUT_set(point16_set(10, 10), "label"), wt);
  put(U_WMREOF_set(), wt);
  wmf_finish(wt);
  wmf_free(&wt);
  return 0;
}
