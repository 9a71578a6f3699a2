from __future__ import unicode_literals

P={('B', 'v'): {'\u5403': -1.0},
 ('E', 'v'): {'\u996d': -1.0},
 ('S', 'd'): {'\u90fd': -0.1},
 ('S', 'v'): {u'\u5403': -0.5, '\U00020bb7': -9.0}}
