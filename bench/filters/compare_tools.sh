#!/usr/bin/env bash
# Whole-process timings of quillon-cli filter beside the fastest single-threaded tools doing the
# nearest equivalent, on the same photo-like 5000 x 7000 image.
# Usage: bench/filters/compare_tools.sh BUILD_DIR [WORK_DIR]
# BUILD_DIR is a release build with the benchmarks (build/bench); WORK_DIR defaults to a new
# temporary folder. Each command runs three times; the best wall time is printed.
set -euo pipefail
build=$1
work=${2:-$(mktemp -d)}
cli=$build/bin/quillon-cli
cd "$work"
[ -f rgb.pdf ] || "$build/bin/write_bench_images" .
[ -f rgb.tif ] || pnmtotiff rgb.ppm > rgb.tif 2>/dev/null
[ -f gray.tif ] || pnmtotiff gray.pgm > gray.tif 2>/dev/null
[ -f rgb.v ] || vips copy rgb.ppm rgb.v
[ -f gray.v ] || vips copy gray.pgm gray.v
[ -f lut.v ] || vips identity lut.v
printf '3 3 10 0\n1 1 1\n1 2 1\n1 1 1\n' > soft.mat
export VIPS_CONCURRENCY=1 MAGICK_THREAD_LIMIT=1 OMP_NUM_THREADS=1
export QUILLON_WININI=$work/WIN.INI
touch WIN.INI
pil=/usr/bin/python3
quillon() { "$cli" filter "$@" --set ConvertCompressed=0; }

best() {  # best of three wall times of a command
  local name=$1 t best=999
  shift
  for _ in 1 2 3; do
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s.%N)
    t=$(echo "$end - $start" | bc)
    best=$(echo "if ($t < $best) $t else $best" | bc)
  done
  printf '%-44s %6.2f s\n' "$name" "$best"
}

echo "== matrix filter (softening), RGB"
best "quillon matrix MatStdFilter=1" quillon matrix rgb.pdf out.pdf --set MatStdFilter=1
best "vips conv" vips conv rgb.v out.v soft.mat --precision integer
best "pnmconvol" pnmconvol -matrix=1,1,1\;1,2,1\;1,1,1 -normalize rgb.ppm -nooffset
best "Pillow ImageFilter.Kernel" $pil -c "from PIL import Image, ImageFilter; Image.open('rgb.ppm').filter(ImageFilter.Kernel((3,3),[1,1,1,1,2,1,1,1,1],10)).save('out.ppm')"
echo "== matrix filter (softening), gray"
best "quillon matrix MatStdFilter=1" quillon matrix gray.pdf out.pdf --set MatStdFilter=1
best "vips conv" vips conv gray.v out.v soft.mat --precision integer
best "pnmconvol" pnmconvol -matrix=1,1,1\;1,2,1\;1,1,1 -normalize gray.pgm -nooffset
best "Pillow ImageFilter.Kernel" $pil -c "from PIL import Image, ImageFilter; Image.open('gray.pgm').filter(ImageFilter.Kernel((3,3),[1,1,1,1,2,1,1,1,1],10)).save('out.pgm')"
echo "== ordered dither"
best "quillon dither Dithering=0" quillon dither gray.pdf out.pdf --set Dithering=0
best "pamditherbw -dither8" pamditherbw -dither8 gray.pgm
echo "== error diffusion"
best "quillon dither Dithering=4" quillon dither gray.pdf out.pdf --set Dithering=4
best "tiffdither" tiffdither gray.tif out.tif
best "Pillow convert(1)" $pil -c "from PIL import Image; Image.open('gray.pgm').convert('1').save('out.pbm')"
echo "== gray filter"
best "quillon gray" quillon gray rgb.pdf out.pdf
best "ppmtopgm" ppmtopgm rgb.ppm
best "tiff2bw" tiff2bw rgb.tif out.tif
echo "== brightness curve"
best "quillon bright BrightContrast=30" quillon bright rgb.pdf out.pdf --set BrightContrast=30
best "vips maplut" vips maplut rgb.v out.v lut.v
echo "== colour depth (4 bits per colour)"
best "quillon depth ColDepthColors=3" quillon depth rgb.pdf out.pdf --set ColDepthColors=3
best "pnmdepth 15" pnmdepth 15 rgb.ppm
echo "== palette substitution, 4096 possible, 256 simultaneous colours"
best "quillon palette PaletteSub=1" quillon palette rgb.pdf out.pdf --set PaletteSub=1
best "quillon palette PaletteSub=2" quillon palette rgb.pdf out.pdf --set PaletteSub=2
best "quillon palette PaletteSub=3" quillon palette rgb.pdf out.pdf --set PaletteSub=3
best "tiffmedian" tiffmedian rgb.tif out.tif
best "convert -colors 256" /usr/bin/convert rgb.ppm -colors 256 out.ppm
echo "== reading and writing alone"
best "quillon convert" "$cli" convert rgb.pdf out.pdf --set ConvertCompressed=0
