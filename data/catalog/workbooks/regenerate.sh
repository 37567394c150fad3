#!/bin/sh
# Rebuilds the export template Spec.xlt from its flat spreadsheet source in src/. (The reference workbooks are
# generated at build time from the catalog source: see ../FORMAT.md.)
# Needs LibreOffice Calc; runs with a profile of its own so an office already running is not disturbed.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
profile=${LO_CONV_PROFILE:-/tmp/lo-conv-profile}
soffice=${SOFFICE:-soffice}

"$soffice" --headless -env:UserInstallation="file://$profile" --convert-to 'xlt:MS Excel 97 Vorlage/Template' \
    --outdir "$here" "$here/src/Spec.fods"
