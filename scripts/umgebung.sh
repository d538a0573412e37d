# Sourced by the test scripts: headless Qt and SDL, a runtime folder of our
# own when the session has none, and the number of build jobs.
export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="/tmp/kribbo-xdg-$(id -u)"
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
fi
jobs="$(nproc)"
