#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs to build, run and test,
# skipping those already installed. Run as root (or through sudo).
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-pdf-dev qt6-tools-dev qt6-tools-dev-tools
  qt6-l10n-tools qt6-translations-l10n libgl-dev
  libssh2-1-dev libssl-dev zlib1g-dev liblzma-dev libbz2-dev libvterm-dev
  # run and test
  7zip p7zip-full openssh-server openssh-client libpam0g-dev python3 python3-pyftpdlib
  xvfb x11-apps xdotool imagemagick shared-mime-info qt6-image-formats-plugins
  # a window manager for looking at the program under Xvfb (screenshots of its windows)
  openbox
  # desktop entries, MIME defaults and a real terminal for the desktop-integration tests
  xterm xdg-utils desktop-file-utils
  # the real sudo for the elevated-runner tests (run as root and as an ordinary user)
  sudo
  # a scripted SFTP server for the SFTP tests
  python3-paramiko
  # an independent AES-GCM implementation that checks the secret store's texts
  python3-cryptography
  libqt6svg6 qt6-qpa-plugins
  # a second FTP listing dialect (tests, as root) and the FTP benchmark's reference client
  vsftpd curl
  # a client address beyond loopback for the tunnel allow-list test (as root)
  iproute2
  fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji
  gzip bzip2 xz-utils tar unzip zip trash-cli
  # a FAT file system made and mounted by the copy tests
  dosfstools
  # files with embedded metadata made and cross-checked by the metadata tests
  libimage-exiftool-perl libarchive-zip-perl ffmpeg python3-mutagen flac vorbis-tools python3-docx
  python3-olefile qpdf libreoffice-writer-nogui libreoffice-calc-nogui libreoffice-impress-nogui
  # documents made and checked by the preview and conversion tests
  python3-openpyxl python3-odf python3-reportlab poppler-utils
  # the desktop's thumbnail cache, read and written by other programs in the thumbnail tests and benchmark
  libgdk-pixbuf2.0-bin gir1.2-gnomedesktop-3.0 python3-gi python3-pil
  # programs the preview runs for legacy office text and RPM and RAR listings (rpm also builds test packages)
  catdoc rpm unrar-free
  # drawings, pictures and sounds converted and checked by the conversion tests
  inkscape
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
echo "Installing: ${missing[*]}"
# Another installer may hold the package lock for a while: wait for it.
lock=(-o DPkg::Lock::Timeout=900)
$SUDO apt-get "${lock[@]}" update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get "${lock[@]}" install -y -q --no-install-recommends "${missing[@]}"
