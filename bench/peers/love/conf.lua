-- The LOVE 11 side of bench/peers.sh. PEER_WORK picks the workload.
function love.conf(t)
  local work = os.getenv("PEER_WORK") or ""
  t.identity = "peer-bench"
  t.window.title = "peer"
  t.window.width = 1280
  t.window.height = 720
  t.window.vsync = 0
  if work == "start" or work == "tree" then
    t.window = false
    t.modules.window = false
    t.modules.graphics = false
    t.modules.audio = false
    t.modules.sound = false
  end
end
