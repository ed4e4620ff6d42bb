#!/usr/bin/env bash
# Regenerates resources/artwork from tools/artwork/make_artwork.py. The output
# is committed, so neither the builds nor the tests run this.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if ! /usr/bin/python3 -c "import PIL" 2>/dev/null || [ ! -f /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf ]; then
  sudo_cmd=""; [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get install -y -qq python3-pil fonts-dejavu-core >/dev/null
fi
/usr/bin/python3 "$here/make_artwork.py" "$here/../../resources/artwork"
/usr/bin/python3 "$here/make_form_images.py"
/usr/bin/python3 "$here/make_description.py"
echo "artwork written to resources/artwork"
