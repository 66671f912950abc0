#!/usr/bin/env bash
# A real IPP Everywhere printer on loopback for the tests: ippeveprinter keeps every job it receives
# as a file, so a test can read back the PWG raster pages that the program sent.
#
#   ipp-test-printer.sh start DIR   prints PRINTER_URI=... and SPOOL=...; runs in the background
#   ipp-test-printer.sh stop DIR    stops what start started (by the pids it wrote in DIR)
#
# Why the extra daemons: ippeveprinter registers itself over DNS-SD and gives up without a D-Bus bus
# and a running avahi-daemon. Here the bus is private (a socket in DIR) and avahi runs in a network
# namespace of its own that holds only a loopback interface, so nothing is announced on any network.
# Needs (Debian 12): cups-ipp-utils avahi-daemon dbus-daemon iproute2 util-linux python3, and root or
# unprivileged user namespaces for `unshare -n`. With `-c /bin/true` a job completes at once; without
# it ippeveprinter pretends to print for some seconds and answers busy meanwhile.
set -euo pipefail
cmd=${1:?start or stop}; dir=$(realpath -m "${2:?folder}")
case $cmd in
stop)
  [ -f "$dir/pids" ] || exit 0
  tac "$dir/pids" | while read -r p; do kill "$p" 2>/dev/null || true; done
  rm -f "$dir/pids"; exit 0 ;;
start) ;;
*) echo "usage: $0 start|stop DIR" >&2; exit 2 ;;
esac
mkdir -p "$dir/spool"; : > "$dir/pids"
cat > "$dir/avahi.conf" <<CONF
[server]
use-ipv4=yes
use-ipv6=no
allow-interfaces=lo
enable-dbus=yes
[wide-area]
enable-wide-area=no
[publish]
publish-hinfo=no
publish-workstation=no
CONF
rm -f "$dir/bus"
dbus-daemon --session --address="unix:path=$dir/bus" --nofork --nopidfile >"$dir/dbus.log" 2>&1 &
echo $! >> "$dir/pids"
for _ in $(seq 50); do [ -S "$dir/bus" ] && break; sleep 0.1; done
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$dir/bus"
# Its own mount namespace too, with a private /run/avahi-daemon, so that several printers (parallel
# tests) do not meet at avahi's pid file.
mkdir -p /run/avahi-daemon
unshare -n -m sh -c "mount -t tmpfs tmpfs /run/avahi-daemon && ip link set lo up && exec avahi-daemon -f '$dir/avahi.conf' --no-drop-root --no-chroot --no-rlimits --no-proc-title" >"$dir/avahi.log" 2>&1 &
echo $! >> "$dir/pids"
for _ in $(seq 50); do grep -q 'Server startup complete' "$dir/avahi.log" 2>/dev/null && break; sleep 0.1; done
# A colour printer with three resolutions (without this file the simulator is monochrome only).
cat > "$dir/attributes.conf" <<CONF
ATTR keyword print-color-mode-supported auto,color,monochrome
ATTR keyword print-color-mode-default auto
ATTR keyword pwg-raster-document-type-supported black_1,sgray_8,srgb_8
ATTR resolution pwg-raster-document-resolution-supported 150dpi,300dpi,600dpi
ATTR keyword media-supported iso_a4_210x297mm,na_letter_8.5x11in,iso_a5_148x210mm
ATTR keyword media-default iso_a4_210x297mm
ATTR keyword media-ready iso_a4_210x297mm,na_letter_8.5x11in
ATTR text printer-make-and-model "Test Printer"
CONF
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
ippeveprinter -k -c /bin/true -n localhost -p "$port" -d "$dir/spool" -a "$dir/attributes.conf" \
  "Test Printer" >"$dir/printer.log" 2>&1 &
echo $! >> "$dir/pids"
uri="ipp://localhost:$port/ipp/print"
cat > "$dir/ready.test" <<TEST
{ OPERATION Get-Printer-Attributes GROUP operation-attributes-tag ATTR charset attributes-charset utf-8
  ATTR naturalLanguage attributes-natural-language en ATTR uri printer-uri \$uri STATUS successful-ok }
TEST
for _ in $(seq 100); do ipptool -q "$uri" "$dir/ready.test" 2>/dev/null && break; sleep 0.1; done
ipptool -q "$uri" "$dir/ready.test" || { echo "ipp-test-printer: the printer did not answer (see $dir/*.log)" >&2; exit 1; }
echo "PRINTER_URI=$uri"
echo "SPOOL=$dir/spool"
