# Corvalle Lyrabel — installs the Debian packages a script needs, if any are missing.
# Usage (sourced): ensure_packages pkg...
ensure_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        local sudo=""
        [ "$(id -u)" -eq 0 ] || sudo="sudo"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# Packages to build and run the program.
# Languages: Qt Linguist's tools build the catalogues; Qt's own catalogues
# translate the standard dialogs.
BUILD_PACKAGES=(cmake make g++ qt6-base-dev libcups2-dev fonts-liberation2 fonts-wine pkg-config
                libfluidsynth-dev libasound2-dev timgm6mb-soundfont
                qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
# Packages the tests add: a real X server and window manager, a real CUPS with
# a PDF printer, tools to look at pictures and PDFs, the validators of the
# desktop entry and the AppStream metainfo, and a screen reader's view of the
# program (AT-SPI over a D-Bus session, read from Python).
TEST_PACKAGES=(xvfb xauth xdotool openbox x11-utils imagemagick cups printer-driver-cups-pdf poppler-utils time
               desktop-file-utils appstream at-spi2-core python3-pyatspi gir1.2-atspi-2.0 dbus-x11
               pulseaudio pulseaudio-utils)
# What packaging/check-deb.sh adds to build, check and install the .deb.
DEB_PACKAGES=(dpkg-dev lintian xvfb xauth xdotool x11-utils openbox)
