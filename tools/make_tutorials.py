#!/usr/bin/env python3
"""Writes the tutorial overlay's template (the view every tutorial step shows). The tutorials
themselves are written with the scenes and views that hold them (tools/tutorial_content.py).
Run from anywhere: tools/make_tutorials.py"""
from tutorial_content import VIEW, tutorial_view
from tutorial_menus import GUIDE_ANIMATOR, guide_animator
from uikit import finish, write

if __name__ == "__main__":
    write(VIEW, tutorial_view())
    write(GUIDE_ANIMATOR, guide_animator())
    finish()
