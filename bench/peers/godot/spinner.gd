extends Node2D

var angle = 0.0

func _process(_delta):
	angle += 1
