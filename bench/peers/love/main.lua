-- Workloads of bench/peers.sh, picked by PEER_WORK; results go to stderr as
-- "PEER ..." lines, which the runner reads.
local work = os.getenv("PEER_WORK") or ""
local DRAW_FRAMES, TREE_ROUNDS = 100, 50
local TEXTS = {"第一章：失踪的侦探", "扉が開かない。鍵はどこ？", "Tap the drawer to open it.", "金币 x 120", "ヒントを見る"}

local function mark(text)
  io.stderr:write("PEER " .. text .. "\n")
  io.stderr:flush()
end

local function picture(w, h, seed)
  local data = love.image.newImageData(w, h)
  data:mapPixel(function(x, y)
    local a = (x + y) % 16 == 0 and 0 or 1
    return ((x * 4 + seed * 30) % 256) / 255, ((y * 4) % 256) / 255, ((seed * 60) % 256) / 255, a
  end)
  return love.graphics.newImage(data)
end

-- The draw bench's scene view: pictures and plain colours, some half clear, and texts.
local screen
local function buildScreen(images, labels)
  screen = {items = {}, texts = {}}
  local pictures = {}
  for i = 0, 5 do pictures[#pictures + 1] = picture(128, 128, i) end
  for i = 0, images - 1 do
    local w, h = 60 + (i % 5) * 20, 60 + (i % 3) * 20
    local x, y = (i * 37) % 1200 - 600 + 640, 360 - ((i * 53) % 660 - 330)
    screen.items[#screen.items + 1] = {
      image = i % 3 ~= 0 and pictures[i % #pictures + 1] or nil,
      x = x - w / 2, y = y - h / 2, w = w, h = h, alpha = i % 7 == 0 and 0.5 or 1}
  end
  local file = io.open(os.getenv("PEER_FONT"), "rb")
  local fontData = love.filesystem.newFileData(file:read("*a"), "font.ttc")
  file:close()
  local fonts = {}
  local aligns = {"left", "center", "right"}
  for i = 0, labels - 1 do
    local px = 20 + (i % 4) * 4
    fonts[px] = fonts[px] or love.graphics.newFont(fontData, px)
    local t = love.graphics.newText(fonts[px])
    t:setf(TEXTS[i % #TEXTS + 1], 300, aligns[i % 3 + 1])
    screen.texts[#screen.texts + 1] = {text = t, x = (i * 97) % 1000 - 500 + 640 - 150,
                                       y = 360 - ((i * 61) % 600 - 300) - 40}
  end
end

local function drawScreen()
  love.graphics.origin()
  love.graphics.clear(0.1, 0.1, 0.15)
  for _, it in ipairs(screen.items) do
    love.graphics.setColor(1, 1, 1, it.alpha)
    if it.image then
      love.graphics.draw(it.image, it.x, it.y, 0, it.w / 128, it.h / 128)
    else
      love.graphics.rectangle("fill", it.x, it.y, it.w, it.h)
    end
  end
  love.graphics.setColor(1, 1, 1, 1)
  for _, t in ipairs(screen.texts) do love.graphics.draw(t.text, t.x, t.y) end
  love.graphics.present()
end

-- The instantiate bench's tree, as plain Lua tables built from a description.
local Spinner = {}
Spinner.__index = Spinner
function Spinner.new() return setmetatable({angle = 0}, Spinner) end
function Spinner:read(fields) if fields.angle ~= nil then self.angle = fields.angle end end
local factories = {BenchSpinner = Spinner.new}

local function instantiate(desc, parent)
  local o = {name = desc.name, parent = parent, children = {}, components = {}, position = {0, 0, 0}}
  local p = desc.position
  if p then o.position = {p[1] or 0, p[2] or 0, p[3] or 0} end
  if desc.rect and desc.rect.size then o.size = {desc.rect.size[1], desc.rect.size[2]} end
  for _, c in ipairs(desc.components or {}) do
    local make = factories[c.type]
    if make then
      local comp = make()
      comp.object = o
      comp:read(c)
      o.components[#o.components + 1] = comp
    end
  end
  for _, c in ipairs(desc.children or {}) do o.children[#o.children + 1] = instantiate(c, o) end
  return o
end

local function bigTemplate(objects)
  local root = {name = "root", children = {}}
  local made = 1
  while made < objects do
    local group = {name = "g" .. made, rect = {size = {100, 100}}, children = {}}
    made = made + 1
    local i = 0
    while i < 9 and made < objects do
      group.children[#group.children + 1] = {name = "o" .. i, position = {i, 0, 0},
                                             components = {{type = "BenchSpinner", angle = i}}}
      i, made = i + 1, made + 1
    end
    root.children[#root.children + 1] = group
  end
  return root
end

local function runTree()
  local desc = bigTemplate(1000)
  local times = {}
  for r = 1, TREE_ROUNDS do
    local t0 = love.timer.getTime()
    local tree = instantiate(desc, nil)
    times[r] = love.timer.getTime() - t0
    tree = nil
    collectgarbage()
  end
  table.sort(times)
  mark(string.format("tree-ms %f", times[math.floor(TREE_ROUNDS / 2) + 1] * 1000))
end

function love.run()
  if work == "start" then return function() return 0 end end
  if work == "tree" then
    runTree()
    return function() return 0 end
  end
  if work == "window" then
    buildScreen(20, 6)
    return function()
      love.event.pump()
      drawScreen()
      mark("first-frame")
      return 0
    end
  end
  if work == "idle" then
    buildScreen(20, 6)
    local dirty = true
    return function()
      if dirty then drawScreen() end
      -- Sleeps until something happens; any event redraws.
      local name, a = love.event.wait()
      if name == "quit" then return a or 0 end
      dirty = true
    end
  end
  if work == "draw" then
    buildScreen(300, 50)
    local n = 0
    return function()
      love.event.pump()
      for name, a in love.event.poll() do
        if name == "quit" then return a or 0 end
      end
      drawScreen()
      n = n + 1
      if n == 30 then
        mark("draw-start")
      elseif n == 30 + DRAW_FRAMES then
        mark("draw-end " .. DRAW_FRAMES)
        return 0
      end
    end
  end
  mark("unknown work " .. work)
  return function() return 1 end
end
