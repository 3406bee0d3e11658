# Workloads of bench/peers.sh, picked by PEER_WORK; results go to stderr as
# "PEER ..." lines, which the runner reads.
extends Node2D

const Spinner = preload("res://spinner.gd")
const TEXTS = ["第一章：失踪的侦探", "扉が開かない。鍵はどこ？", "Tap the drawer to open it.", "金币 x 120", "ヒントを見る"]
const DRAW_FRAMES = 100
const TREE_ROUNDS = 50

func _ready():
	var work = OS.get_environment("PEER_WORK")
	if work == "start":
		get_tree().quit()
	elif work == "window":
		build_screen(20, 6)
		yield(VisualServer, "frame_post_draw")
		printerr("PEER first-frame")
		get_tree().quit()
	elif work == "idle":
		OS.low_processor_usage_mode = true
		build_screen(20, 6)
	elif work == "tree":
		run_tree()
	elif work == "draw":
		OS.vsync_enabled = false
		Engine.target_fps = 0
		build_screen(300, 50)
		run_draw()
	else:
		printerr("PEER unknown work ", work)
		get_tree().quit()

func picture(w, h, k):
	var img = Image.new()
	img.create(w, h, false, Image.FORMAT_RGBA8)
	img.lock()
	for y in range(h):
		for x in range(w):
			var a = 0 if (x + y) % 16 == 0 else 255
			img.set_pixel(x, y, Color8((x * 4 + k * 30) % 256, (y * 4) % 256, (k * 60) % 256, a))
	img.unlock()
	var tex = ImageTexture.new()
	tex.create_from_image(img)
	return tex

# The draw bench's scene view: pictures and plain colours, some half clear, and texts.
func build_screen(images, labels):
	var bg = ColorRect.new()
	bg.rect_size = Vector2(1280, 720)
	bg.color = Color(0.1, 0.1, 0.15)
	add_child(bg)
	var pictures = []
	for i in range(6):
		pictures.append(picture(128, 128, i))
	for i in range(images):
		var size = Vector2(60 + (i % 5) * 20, 60 + (i % 3) * 20)
		var pos = Vector2((i * 37) % 1200 - 600 + 640, 360 - ((i * 53) % 660 - 330))
		var alpha = 0.5 if i % 7 == 0 else 1.0
		if i % 3 != 0:
			var s = Sprite.new()
			s.texture = pictures[i % pictures.size()]
			s.scale = size / 128.0
			s.position = pos
			s.modulate = Color(1, 1, 1, alpha)
			add_child(s)
		else:
			var c = ColorRect.new()
			c.rect_size = size
			c.rect_position = pos - size / 2
			c.color = Color(1, 1, 1, alpha)
			add_child(c)
	var data = DynamicFontData.new()
	data.font_path = OS.get_environment("PEER_FONT")
	var fonts = {}
	for i in range(labels):
		var px = 20 + (i % 4) * 4
		if not fonts.has(px):
			var f = DynamicFont.new()
			f.font_data = data
			f.size = px
			fonts[px] = f
		var l = Label.new()
		l.text = TEXTS[i % TEXTS.size()]
		l.add_font_override("font", fonts[px])
		l.rect_size = Vector2(300, 80)
		l.rect_position = Vector2((i * 97) % 1000 - 500 + 640 - 150, 360 - ((i * 61) % 600 - 300) - 40)
		l.align = i % 3
		l.valign = (i / 3) % 3
		add_child(l)

func run_draw():
	for i in range(30):
		yield(VisualServer, "frame_post_draw")
	printerr("PEER draw-start")
	for i in range(DRAW_FRAMES):
		yield(VisualServer, "frame_post_draw")
	printerr("PEER draw-end %d" % DRAW_FRAMES)
	get_tree().quit()

# The instantiate bench's tree: a root, groups of ten, each child with a position
# and one scripted component holding a field.
func make_tree():
	var root = Node2D.new()
	root.name = "root"
	var made = 1
	while made < 1000:
		var g = Node2D.new()
		g.name = "g%d" % made
		root.add_child(g)
		g.owner = root
		made += 1
		var i = 0
		while i < 9 and made < 1000:
			var o = Node2D.new()
			o.name = "o%d" % i
			o.position = Vector2(i, 0)
			o.set_script(Spinner)
			o.angle = i
			g.add_child(o)
			o.owner = root
			i += 1
			made += 1
	var packed = PackedScene.new()
	packed.pack(root)
	root.free()
	return packed

func run_tree():
	var packed = make_tree()
	var times = []
	for r in range(TREE_ROUNDS):
		var t0 = OS.get_ticks_usec()
		var inst = packed.instance()
		add_child(inst)
		times.append(OS.get_ticks_usec() - t0)
		# Adding queues a redraw per node; let the frame take them before freeing.
		yield(get_tree(), "idle_frame")
		remove_child(inst)
		inst.free()
	times.sort()
	printerr("PEER tree-ms %f" % (times[times.size() / 2] / 1000.0))
	get_tree().quit()
